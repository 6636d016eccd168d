// Formatting into a heap block of exactly the right size: one pass to
// measure, one to fill.
#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

extern "C" {

int vasprintf(char **result, const char *format, va_list args)
{
    va_list measuring;
    va_copy(measuring, args);
    unsigned int length = (unsigned int)vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    // A text longer than an int can count has no result to return (and
    // length + 1 could wrap to an empty block with no room for the
    // terminator).
    char *block = nullptr;
    if (length > INT_MAX)
        errno = EOVERFLOW;
    else
        block = (char *)malloc(length + 1);
    *result = block;
    if (!block)
        return -1;
    return vsnprintf(block, length + 1, format, args);
}

int asprintf(char **result, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int n = vasprintf(result, format, args);
    va_end(args);
    return n;
}

}
