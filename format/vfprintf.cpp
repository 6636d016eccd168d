// Printing to a stream: the engine fills a buffer on the caller's stack
// and the text goes to the descriptor in one write_fully, so one call is
// one write system call unless the kernel takes only part of it.  A text
// too long for the buffer is formatted again into a heap block of its
// exact length and written whole from there; the common short text
// allocates nothing.  The buffer is small enough that a signal handler on
// a SIGSTKSZ stack can print (tests/format/stack_usage.sh keeps every
// frame of the library under its limit).
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

namespace {
constexpr unsigned int print_buffer_size = 1024;

// The length, or -1 when not all of it was written (errno as the failing
// write left it).
int write_all(const char *text, unsigned int n, FILE *stream)
{
    return write_fully(text, n, stream) == n ? (int)n : -1;
}

// Nothing is written when no block can be had: a cut text would be
// reported as a failure all the same.
[[gnu::noinline]] int print_from_heap(FILE *stream, unsigned int n, const char *format, va_list args)
{
    int error = errno; // for a %m, as it was when the call began
    char *block = (char *)malloc(n + 1);
    if (!block)
        return -1;
    errno = error;
    vsnprintf(block, n + 1, format, args);
    int result = write_all(block, n, stream);
    free(block);
    return result;
}
} // namespace

extern "C" {

int vfprintf(FILE *stream, const char *format, va_list args)
{
    char buffer[print_buffer_size];
    // The engine's count, not the terminator, says how much there is, so
    // NUL bytes from %c go out like any other.  A count of -1 (longer than
    // an int can say) comes back as it is, with EOVERFLOW.  The engine
    // takes the arguments from a copy of its own and leaves args at their
    // start, so a text formatted again needs no copy made here first.
    int n = vsnprintf(buffer, sizeof buffer, format, args);
    if (n >= (int)sizeof buffer)
        n = print_from_heap(stream, (unsigned int)n, format, args);
    else if (n > 0)
        n = write_all(buffer, (unsigned int)n, stream);
    return n;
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

// Printing to a descriptor: the same as to its stream, so a failed write
// sets the error indicator the descriptor's stream would show.
extern "C" {

int vdprintf(int fd, const char *format, va_list args)
{
    return vfprintf((FILE *)(unsigned long)(fd + 1), format, args);
}

int dprintf(int fd, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int n = vdprintf(fd, format, args);
    va_end(args);
    return n;
}

}
