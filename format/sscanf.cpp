// sscanf: the scanning engine over the caller's own arguments.
#include <stdarg.h>
#include <stdio.h>

extern "C" int sscanf(const char *input, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int stored = vsscanf(input, format, args);
    va_end(args);
    return stored;
}
