/* The process's execution domain and its flags: the kernel's call and
   numbers.  personality(0xffffffff) asks without changing. */
#ifndef __TINYRT_SYS_PERSONALITY_H
#define __TINYRT_SYS_PERSONALITY_H

#include <tinyrt/header.h>

/* The kernel's linux/personality.h has the same records and numbers: included
   first, it serves; included later, it adds nothing. */
#ifndef _LINUX_PERSONALITY_H
#define _LINUX_PERSONALITY_H

#define UNAME26 0x0020000
#define ADDR_NO_RANDOMIZE 0x0040000
#define FDPIC_FUNCPTRS 0x0080000
#define MMAP_PAGE_ZERO 0x0100000
#define ADDR_COMPAT_LAYOUT 0x0200000
#define READ_IMPLIES_EXEC 0x0400000
#define ADDR_LIMIT_32BIT 0x0800000
#define SHORT_INODE 0x1000000
#define WHOLE_SECONDS 0x2000000
#define STICKY_TIMEOUTS 0x4000000
#define ADDR_LIMIT_3GB 0x8000000

#define PER_MASK 0x00ff
#define PER_LINUX 0x0000
#define PER_LINUX_32BIT (PER_LINUX | ADDR_LIMIT_32BIT)
#define PER_LINUX_FDPIC (PER_LINUX | FDPIC_FUNCPTRS)
#define PER_SVR4 (0x0001 | STICKY_TIMEOUTS | MMAP_PAGE_ZERO)
#define PER_SVR3 (0x0002 | STICKY_TIMEOUTS | SHORT_INODE)
#define PER_SCOSVR3 (0x0003 | STICKY_TIMEOUTS | WHOLE_SECONDS | SHORT_INODE)
#define PER_OSR5 (0x0003 | STICKY_TIMEOUTS | WHOLE_SECONDS)
#define PER_WYSEV386 (0x0004 | STICKY_TIMEOUTS | SHORT_INODE)
#define PER_ISCR4 (0x0005 | STICKY_TIMEOUTS)
#define PER_BSD 0x0006
#define PER_SUNOS (0x0006 | STICKY_TIMEOUTS)
#define PER_XENIX (0x0007 | STICKY_TIMEOUTS | SHORT_INODE)
#define PER_LINUX32 0x0008
#define PER_LINUX32_3GB (0x0008 | ADDR_LIMIT_3GB)
#define PER_IRIX32 (0x0009 | STICKY_TIMEOUTS)
#define PER_IRIXN32 (0x000a | STICKY_TIMEOUTS)
#define PER_IRIX64 (0x000b | STICKY_TIMEOUTS)
#define PER_RISCOS 0x000c
#define PER_SOLARIS (0x000d | STICKY_TIMEOUTS)
#define PER_UW7 (0x000e | STICKY_TIMEOUTS | MMAP_PAGE_ZERO)
#define PER_OSF4 0x000f
#define PER_HPUX 0x0010

/* The flags a set-user-ID or set-group-ID exec clears. */
#define PER_CLEAR_ON_SETID (READ_IMPLIES_EXEC | ADDR_NO_RANDOMIZE | ADDR_COMPAT_LAYOUT | MMAP_PAGE_ZERO)

#endif /* _LINUX_PERSONALITY_H */

__TINYRT_BEGIN

/* The previous personality, or -1 with errno. */
int personality(unsigned long persona);

__TINYRT_END

#endif
