// The string routines' interface inside the library: routines and cells
// that other parts of the library use and programs have no header for.
// They have C linkage, so that they keep fixed, plain names in the image
// that white-box tests can declare.
#ifndef TINYRT_STRING_INTERNAL_H
#define TINYRT_STRING_INTERNAL_H

#include <stddef.h>

#include "startup/hidden.h"

extern "C" {

// Swaps two equal-sized areas that do not overlap, byte by byte.
void mem_exchange(void *a, void *b, size_t n);

// The bytes of src before its terminator, at most n of them, copied to
// dst; returns the end of the copy in dst.
TINYRT_HIDDEN char *copy_at_most(char *dst, const char *src, size_t n);

// The length of s's leading run of bytes that are in set (stop 0) or
// that are not in set (stop 1).  The terminator always ends the run.
size_t span_count(const char *s, const char *set, int stop);

// Where the next strtok search begins; null once its string is used up.
extern char *strtok_cursor;

}

#endif
