// fscanf and scanf: the scanning engine over a stream and the caller's own
// arguments.
#include <stdarg.h>
#include <stdio.h>

extern "C" {

int fscanf(FILE *stream, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int stored = vfscanf(stream, format, args);
    va_end(args);
    return stored;
}

int vscanf(const char *format, va_list args)
{
    return vfscanf(stdin, format, args);
}

int scanf(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int stored = vfscanf(stdin, format, args);
    va_end(args);
    return stored;
}

}
