// The engine over the caller's own arguments, and with no size at all.
#include <stdarg.h>
#include <stdio.h>

extern "C" {

int snprintf(char *buffer, size_t size, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int n = vsnprintf(buffer, size, format, args);
    va_end(args);
    return n;
}

// The largest size: nothing is ever cut.
int vsprintf(char *buffer, const char *format, va_list args)
{
    return vsnprintf(buffer, ~(size_t)0, format, args);
}

int sprintf(char *buffer, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int n = vsprintf(buffer, format, args);
    va_end(args);
    return n;
}

}
