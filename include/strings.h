#ifndef __TINYRT_STRINGS_H
#define __TINYRT_STRINGS_H

#define __TINYRT_NEED_size_t
#include <tinyrt/types.h>

__TINYRT_BEGIN

/* memset(s, 0, n). */
void bzero(void *s, size_t n);

/* Compare with every lower-case letter folded to upper case, so the bytes
   between 'Z' and 'a' order above every letter. */
int strcasecmp(const char *a, const char *b);
int strncasecmp(const char *a, const char *b, size_t n);

/* The place of the lowest bit set in i, 1 to 32, or 0 when i is 0. */
int ffs(int i);

__TINYRT_END

#endif
