#ifndef __TINYRT_STRING_H
#define __TINYRT_STRING_H

#define __TINYRT_NEED_NULL
#define __TINYRT_NEED_size_t
#include <tinyrt/types.h>

__TINYRT_BEGIN

/* Memory blocks.  Bytes are compared and searched as unsigned char; a
   comparison's result is the difference of the first differing pair. */
void *memcpy(void *dst, const void *src, size_t n);
void *memmove(void *dst, const void *src, size_t n);
void *memset(void *s, int c, size_t n);
int memcmp(const void *a, const void *b, size_t n);
void *memchr(const void *s, int c, size_t n);
void *memrchr(const void *s, int c, size_t n);
/* Copies up to and including the first byte c; returns the address after
   it in dst, or null when none of the n bytes was c. */
void *memccpy(void *dst, const void *src, int c, size_t n);
/* Null for an empty needle. */
void *memmem(const void *haystack, size_t haystack_length, const void *needle,
             size_t needle_length);

/* Strings. */

/* Error and signal texts. */

__TINYRT_END

#endif
