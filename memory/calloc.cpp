// calloc: a zero-filled block of count x size bytes.
#include <errno.h>
#include <stdlib.h>
#include <string.h>

extern "C" void *calloc(size_t count, size_t size)
{
    size_t total;
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    void *p = malloc(total);
    if (p)
        memset(p, 0, total);
    return p;
}
