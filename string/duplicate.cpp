// Heap copies of strings, narrow and wide.  The caller frees them.
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

extern "C" {

// At most n bytes of s are examined, so s need not be terminated within
// them: the copy holds the bytes before s's terminator or its first n
// bytes, whichever are fewer, and a terminator.
char *strndup(const char *s, size_t n)
{
    const size_t length = strnlen(s, n);
    char *copy = static_cast<char *>(malloc(length + 1));
    if (copy) {
        memcpy(copy, s, length);
        copy[length] = 0;
    }
    return copy;
}

char *strdup(const char *s) { return strndup(s, static_cast<size_t>(-1)); }

wchar_t *wcsdup(const wchar_t *s)
{
    const size_t n = wcslen(s) + 1;
    wchar_t *copy = static_cast<wchar_t *>(malloc(n * sizeof *copy));
    return copy ? wmemcpy(copy, s, n) : nullptr;
}

} // extern "C"
