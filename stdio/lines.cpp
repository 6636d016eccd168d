// Lines and strings.  fgets reads as read_line_part does: nothing after
// the newline leaves the descriptor.
#include <stdio.h>
#include <string.h>

#include "stdio/state.h"

extern "C" {

char *fgets(char *buffer, int size, FILE *stream)
{
    // No room even for the terminator: no string can be returned.
    if (size <= 0)
        return nullptr;
    size_t n = 0, room = (size_t)size - 1;
    bool ended = false;
    while (n < room && !ended)
        n += read_line_part(stream, buffer + n, room - n, '\n', &ended);
    // A last line without its newline is still a line; only nothing at
    // all before end of file or an error is none, and then the buffer
    // stays as it was.
    if (!n && room)
        return nullptr;
    buffer[n] = 0;
    return buffer;
}

int fputs(const char *s, FILE *stream)
{
    size_t n = strlen(s);
    return write_fully(s, n, stream) == n ? (int)n : EOF;
}

// The string and the newline are two writes; a newline that was not
// written fails the call as the string would.
int puts(const char *s)
{
    if (fputs(s, stdout) < 0 || write_fully("\n", 1, stdout) != 1)
        return EOF;
    return 1;
}

// No stream is locked: the _unlocked names are the same functions.
char *fgets_unlocked(char *buffer, int size, FILE *stream) __attribute__((alias("fgets")));
int fputs_unlocked(const char *s, FILE *stream) __attribute__((alias("fputs")));

}
