/* The heap's functions, as stdlib.h declares them: blocks are 16-byte
   aligned, a size of 0 gives a null pointer, and realloc with a size of
   0 frees the block.  The heap has no memalign, posix_memalign, valloc,
   mallinfo or malloc_usable_size. */
#ifndef __TINYRT_MALLOC_H
#define __TINYRT_MALLOC_H

#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_NULL
#include <tinyrt/types.h>

__TINYRT_BEGIN

void *malloc(size_t size);
void free(void *pointer);
void *realloc(void *pointer, size_t size);
void *calloc(size_t count, size_t size);

__TINYRT_END

#endif
