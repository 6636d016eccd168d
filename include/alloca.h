/*
 * Memory on the caller's stack, gone when the calling function returns:
 * the compiler's own allocation, not a library call.
 */
#ifndef __TINYRT_ALLOCA_H
#define __TINYRT_ALLOCA_H

#define __TINYRT_NEED_size_t
#include <tinyrt/types.h>

#undef alloca
#define alloca(size) __builtin_alloca(size)

#endif
