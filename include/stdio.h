/*
 * Streams: a FILE handle is its descriptor plus one, and nothing is
 * buffered, so there is nothing to flush and no end-of-file or error
 * indicator to ask about.
 */
#ifndef __TINYRT_STDIO_H
#define __TINYRT_STDIO_H

#define __TINYRT_NEED_NULL
#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_ssize_t
#define __TINYRT_NEED_off_t
#include <tinyrt/types.h>

__TINYRT_BEGIN

/* Descriptor streams. */

/* Formatted output. */

/* Formatted input. */

/* Files. */
/* unlink, or rmdir when the path is a directory. */
int remove(const char *path);

__TINYRT_END

#endif
