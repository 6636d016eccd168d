#ifndef __TINYRT_SYS_SWAP_H
#define __TINYRT_SYS_SWAP_H

#include <tinyrt/header.h>

/* swapon flags: a priority in the low 15 bits, used with SWAP_FLAG_PREFER. */
#define SWAP_FLAG_PREFER 0x8000
#define SWAP_FLAG_PRIO_MASK 0x7fff
#define SWAP_FLAG_PRIO_SHIFT 0
#define SWAP_FLAG_DISCARD 0x10000
#define SWAP_FLAG_DISCARD_ONCE 0x20000
#define SWAP_FLAG_DISCARD_PAGES 0x40000

__TINYRT_BEGIN

int swapon(const char *path, int flags);
int swapoff(const char *path);

__TINYRT_END

#endif
