// Whole items: a trailing part of an item is moved but not counted.
#include <stdio.h>

extern "C" {

size_t fread(void *buffer, size_t size, size_t count, FILE *stream)
{
    return size ? read_fully(buffer, size * count, stream) / size : 0;
}

size_t fwrite(const void *buffer, size_t size, size_t count, FILE *stream)
{
    return size ? write_fully(buffer, size * count, stream) / size : 0;
}

// No stream is locked: the _unlocked names are the same functions.
size_t fread_unlocked(void *buffer, size_t size, size_t count, FILE *stream) __attribute__((alias("fread")));
size_t fwrite_unlocked(const void *buffer, size_t size, size_t count, FILE *stream)
    __attribute__((alias("fwrite")));

}
