// Splitting strings into tokens.  strsep and strtok_r keep their place in
// the caller's pointer; strtok keeps one cursor for the whole process, so
// two strtok scans cannot be interleaved and a signal handler must not
// use it.
#include <string.h>

#include "string/internal.h"

extern "C" {

char *strtok_cursor;

// Every delimiter ends a token, so consecutive delimiters give empty
// tokens; *sp becomes null after the last token.
char *strsep(char **sp, const char *delim)
{
    char *token = *sp;
    if (token == nullptr)
        return nullptr;
    char *end = strpbrk(token, delim);
    if (end) {
        *end = 0;
        *sp = end + 1;
    } else {
        *sp = nullptr;
    }
    return token;
}

// strsep over the cursor, skipping empty tokens.
char *strtok_r(char *s, const char *delim, char **cursor)
{
    if (s)
        *cursor = s;
    char *token;
    do
        token = strsep(cursor, delim);
    while (token && *token == 0);
    return token;
}

char *strtok(char *s, const char *delim)
{
    return strtok_r(s, delim, &strtok_cursor);
}

} // extern "C"
