/*
 * For zlib's infcover, forced into its test build (-include): the program
 * asserts that malloc(0) gives a pointer, which C leaves to the library.
 * This library's malloc(0) returns null, so the program's own calls ask for
 * at least one byte.  zlib itself never asks for 0 bytes.
 */
#ifndef ZLIB_TEST_MALLOC_ZERO_H
#define ZLIB_TEST_MALLOC_ZERO_H

#include <stdlib.h>

static __attribute__((unused)) void *shim_malloc(size_t size)
{
    return malloc(size ? size : 1);
}

#define malloc shim_malloc

#endif
