// Formatting into a heap block of exactly the right size: one pass to
// measure, one to fill.
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

extern "C" {

int vasprintf(char **result, const char *format, va_list args)
{
    // The engine reads the arguments from a copy of its own, so args is
    // still at its start for the second pass.
    int error = errno; // for a %m, as it was when the call began
    int length = vsnprintf(nullptr, 0, format, args);
    // A text longer than an int can count has no result to return: the
    // engine said so with -1 and EOVERFLOW.
    char *block = length < 0 ? nullptr : (char *)malloc((unsigned int)length + 1);
    *result = block;
    if (!block)
        return -1;
    errno = error;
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
