#ifndef __TINYRT_SYS_RANDOM_H
#define __TINYRT_SYS_RANDOM_H

#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_ssize_t
#include <tinyrt/types.h>

#define GRND_NONBLOCK 0x0001
#define GRND_RANDOM 0x0002
#define GRND_INSECURE 0x0004

__TINYRT_BEGIN

/* The kernel's random bytes: the count filled, which may be short for a
   large request or an interrupted one. */
ssize_t getrandom(void *buffer, size_t length, unsigned int flags);

__TINYRT_END

#endif
