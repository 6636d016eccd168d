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
/* Reads values out of a string under a format: d i o u x X p n c s [ and
   %, with *, a width and the modifiers hh h l ll j z t L q.  %s skips no
   leading white space.  Returns the number of values stored, or -1 when
   the input ended before anything was stored. */
int sscanf(const char *input, const char *format, ...) __attribute__((__format__(__scanf__, 2, 3)));
int vsscanf(const char *input, const char *format, __builtin_va_list args)
    __attribute__((__format__(__scanf__, 2, 0)));

/* Files. */
/* unlink, or rmdir when the path is a directory. */
int remove(const char *path);

__TINYRT_END

#endif
