#ifndef __TINYRT_STDLIB_H
#define __TINYRT_STDLIB_H

#define __TINYRT_NEED_NULL
#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_wchar_t
#include <tinyrt/types.h>

#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1

__TINYRT_BEGIN

/* Ending the process. */
/* Runs the exit handlers, newest first, then ends the process. */
__TINYRT_NORETURN void exit(int status);
__TINYRT_NORETURN void abort(void);

/* Exit handlers. */

/* The heap. */
/* Blocks are 16-byte aligned.  A size of 0 gives a null pointer; realloc
   with a size of 0 frees the block. */
void *malloc(size_t size);
void free(void *pointer);
void *realloc(void *pointer, size_t size);
void *calloc(size_t count, size_t size);

/* Number parsing. */

/* The environment. */

/* Program execution. */

/* Sorting, searching and random numbers. */

__TINYRT_END

#endif
