// Printing to a stream: the engine fills a buffer on the caller's stack
// and the text goes to the descriptor in one write_fully, so one call is
// one write system call unless the kernel takes only part of it.
#include <stdarg.h>
#include <stdio.h>

namespace {
constexpr unsigned int print_buffer_size = 32768;
}

extern "C" {

int vfprintf(FILE *stream, const char *format, va_list args)
{
    char buffer[print_buffer_size];
    // The engine's count, not the terminator, says how much there is, so
    // NUL bytes from %c go out like any other.  Beyond the buffer the text
    // is dropped.
    unsigned int n = (unsigned int)vsnprintf(buffer, sizeof buffer, format, args);
    if (n > sizeof buffer - 1)
        n = sizeof buffer - 1;
    return (int)write_fully(buffer, n, stream);
}

int fprintf(FILE *stream, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int n = vfprintf(stream, format, args);
    va_end(args);
    return n;
}

int vprintf(const char *format, va_list args)
{
    return vfprintf(stdout, format, args);
}

int printf(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int n = vfprintf(stdout, format, args);
    va_end(args);
    return n;
}

}
