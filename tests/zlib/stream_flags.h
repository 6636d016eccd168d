/*
 * Stream indicators for zlib's minigzip and zpipe, forced into their test
 * builds (-include).  They ask ferror and feof whether a short fread ended
 * at the end of the file or at an error.  The library's streams keep no
 * indicators, so here the programs' own freads record the outcome per
 * descriptor: a short read that leaves errno at 0 met the end of the file
 * (read_fully returns early without touching errno only then), one that
 * sets errno met an error.  fopen starts a descriptor afresh.
 */
#ifndef ZLIB_TEST_STREAM_FLAGS_H
#define ZLIB_TEST_STREAM_FLAGS_H

#include <stdio.h>
#include <errno.h>

enum { shim_at_end = 1, shim_failed = 2, shim_descriptors = 64 };
static unsigned char shim_flags[shim_descriptors];

static __attribute__((unused)) unsigned char *shim_flags_of(FILE *stream)
{
    static unsigned char none;
    int fd = fileno(stream);
    if (fd < 0 || fd >= shim_descriptors) {
        none = 0;
        return &none;
    }
    return &shim_flags[fd];
}

static __attribute__((unused)) size_t shim_fread(void *buffer, size_t size, size_t count,
                                                 FILE *stream)
{
    int saved = errno;
    size_t got;
    errno = 0;
    got = fread(buffer, size, count, stream);
    if (got < count && size != 0)
        *shim_flags_of(stream) |= errno ? shim_failed : shim_at_end;
    if (errno == 0)
        errno = saved;
    return got;
}

static __attribute__((unused)) FILE *shim_fopen(const char *path, const char *mode)
{
    FILE *stream = fopen(path, mode);
    if (stream)
        *shim_flags_of(stream) = 0;
    return stream;
}

#define fread shim_fread
#define fopen shim_fopen
#define ferror(stream) (*shim_flags_of(stream) & shim_failed)
#define feof(stream) (*shim_flags_of(stream) & shim_at_end)

#endif
