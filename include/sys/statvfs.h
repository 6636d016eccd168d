#ifndef __TINYRT_SYS_STATVFS_H
#define __TINYRT_SYS_STATVFS_H

#define __TINYRT_NEED_fsblkcnt_t
#include <tinyrt/types.h>

/* The flags of a mount, as f_flag reports them. */
#define ST_RDONLY 0x0001
#define ST_NOSUID 0x0002
#define ST_NODEV 0x0004
#define ST_NOEXEC 0x0008
#define ST_SYNCHRONOUS 0x0010
#define ST_MANDLOCK 0x0040
#define ST_NOATIME 0x0400
#define ST_NODIRATIME 0x0800
#define ST_RELATIME 0x1000

/* Counts of blocks are in units of f_frsize bytes. */
struct statvfs {
    unsigned long f_bsize;
    unsigned long f_frsize;
    fsblkcnt_t f_blocks;
    fsblkcnt_t f_bfree;
    fsblkcnt_t f_bavail;
    fsfilcnt_t f_files;
    fsfilcnt_t f_ffree;
    fsfilcnt_t f_favail;
    unsigned long f_fsid;
    unsigned long f_flag;
    unsigned long f_namemax;
};

__TINYRT_BEGIN

/* statfs, in the standard's record. */
int statvfs(const char *path, struct statvfs *status);
int fstatvfs(int fd, struct statvfs *status);

__TINYRT_END

#endif
