#ifndef __TINYRT_SYS_STATFS_H
#define __TINYRT_SYS_STATFS_H

#define __TINYRT_NEED_fsblkcnt_t
#include <tinyrt/types.h>

typedef struct {
    int __val[2];
} fsid_t;

/* The kernel's 64-bit file-system status record, 88 bytes on 32-bit
   PowerPC: the 64-bit counts align to 8, which pads the end by 4. */
struct statfs {
    unsigned int f_type;
    unsigned int f_bsize;
    fsblkcnt_t f_blocks;
    fsblkcnt_t f_bfree;
    fsblkcnt_t f_bavail;
    fsfilcnt_t f_files;
    fsfilcnt_t f_ffree;
    fsid_t f_fsid;
    unsigned int f_namelen;
    unsigned int f_frsize;
    unsigned int f_flags;
    unsigned int f_spare[4];
    unsigned int __pad;
};

__TINYRT_BEGIN

int statfs(const char *path, struct statfs *status);
int fstatfs(int fd, struct statfs *status);

__TINYRT_END

/* The large-file names: the same functions, and struct statfs64 is
   struct statfs (already the kernel's 64-bit record). */
#if defined(_LARGEFILE64_SOURCE) || defined(_GNU_SOURCE)
__TINYRT_BEGIN
int statfs64(const char *path, struct statfs *status);
int fstatfs64(int fd, struct statfs *status);
__TINYRT_END
#define statfs64 statfs
#endif

#endif
