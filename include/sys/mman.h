#ifndef __TINYRT_SYS_MMAN_H
#define __TINYRT_SYS_MMAN_H

#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_off_t
#define __TINYRT_NEED_mode_t
#include <tinyrt/types.h>

#define PROT_NONE 0x0
#define PROT_READ 0x1
#define PROT_WRITE 0x2
#define PROT_EXEC 0x4
#define PROT_SEM 0x8
#define PROT_GROWSDOWN 0x01000000
#define PROT_GROWSUP 0x02000000

/* PowerPC places MAP_NORESERVE and MAP_LOCKED at 0x40 and 0x80. */
#define MAP_SHARED 0x01
#define MAP_PRIVATE 0x02
#define MAP_SHARED_VALIDATE 0x03
#define MAP_TYPE 0x0f
#define MAP_FIXED 0x10
#define MAP_ANONYMOUS 0x20
#define MAP_ANON MAP_ANONYMOUS
#define MAP_FILE 0
#define MAP_NORESERVE 0x40
#define MAP_LOCKED 0x80
#define MAP_GROWSDOWN 0x0100
#define MAP_DENYWRITE 0x0800
#define MAP_EXECUTABLE 0x1000
#define MAP_POPULATE 0x008000
#define MAP_NONBLOCK 0x010000
#define MAP_STACK 0x020000
#define MAP_HUGETLB 0x040000
#define MAP_SYNC 0x080000
#define MAP_FIXED_NOREPLACE 0x100000

#define MAP_FAILED ((void *)-1)

#define MS_ASYNC 1
#define MS_INVALIDATE 2
#define MS_SYNC 4

/* mlockall's flags: PowerPC's own values. */
#define MCL_CURRENT 0x2000
#define MCL_FUTURE 0x4000
#define MCL_ONFAULT 0x8000

#define MREMAP_MAYMOVE 1
#define MREMAP_FIXED 2
#define MREMAP_DONTUNMAP 4

__TINYRT_BEGIN

void *mmap(void *address, size_t length, int protection, int flags, int fd, off_t offset);
/* The kernel's call: the offset counts 4096-byte units. */
void *mmap2(void *address, size_t length, int protection, int flags, int fd,
            unsigned long page_offset);
int munmap(void *address, size_t length);
/* Files under /dev/shm, opened close-on-exec.  A name is an optional "/"
   and one file name, not "." or ".."; any other gives EINVAL. */
int shm_open(const char *name, int flags, mode_t mode);
int shm_unlink(const char *name);
int mprotect(void *address, size_t length, int protection);
int msync(void *address, size_t length, int flags);
int mlock(const void *address, size_t length);
int munlock(const void *address, size_t length);
int mlockall(int flags);
int munlockall(void);
/* With MREMAP_FIXED, a fifth argument gives the new address. */
void *mremap(void *address, size_t old_length, size_t new_length, int flags, ...);

__TINYRT_END

#endif
