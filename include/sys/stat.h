#ifndef __TINYRT_SYS_STAT_H
#define __TINYRT_SYS_STAT_H

#define __TINYRT_NEED_off_t
#define __TINYRT_NEED_uid_t
#define __TINYRT_NEED_gid_t
#define __TINYRT_NEED_mode_t
#define __TINYRT_NEED_dev_t
#define __TINYRT_NEED_ino_t
#define __TINYRT_NEED_nlink_t
#define __TINYRT_NEED_blksize_t
#define __TINYRT_NEED_blkcnt_t
#define __TINYRT_NEED_time_t
#define __TINYRT_NEED_struct_timespec
#include <tinyrt/types.h>

#define S_IFMT 0170000
#define S_IFSOCK 0140000
#define S_IFLNK 0120000
#define S_IFREG 0100000
#define S_IFBLK 0060000
#define S_IFDIR 0040000
#define S_IFCHR 0020000
#define S_IFIFO 0010000

#define S_ISUID 04000
#define S_ISGID 02000
#define S_ISVTX 01000

#define S_IRWXU 0700
#define S_IRUSR 0400
#define S_IWUSR 0200
#define S_IXUSR 0100
#define S_IRWXG 0070
#define S_IRGRP 0040
#define S_IWGRP 0020
#define S_IXGRP 0010
#define S_IRWXO 0007
#define S_IROTH 0004
#define S_IWOTH 0002
#define S_IXOTH 0001

#define S_ISSOCK(m) (((m) & S_IFMT) == S_IFSOCK)
#define S_ISLNK(m) (((m) & S_IFMT) == S_IFLNK)
#define S_ISREG(m) (((m) & S_IFMT) == S_IFREG)
#define S_ISBLK(m) (((m) & S_IFMT) == S_IFBLK)
#define S_ISDIR(m) (((m) & S_IFMT) == S_IFDIR)
#define S_ISCHR(m) (((m) & S_IFMT) == S_IFCHR)
#define S_ISFIFO(m) (((m) & S_IFMT) == S_IFIFO)

/*
 * The kernel's 64-bit file-status record for 32-bit PowerPC, 104 bytes.
 * Device numbers occupy 64-bit fields whose high word the kernel always
 * leaves 0; the machine is big-endian, so st_dev and st_rdev are the low
 * words, as wide as dev_t.
 */
struct stat {
    unsigned int __st_dev_high;
    dev_t st_dev;
    ino_t st_ino;
    mode_t st_mode;
    nlink_t st_nlink;
    uid_t st_uid;
    gid_t st_gid;
    unsigned int __st_rdev_high;
    dev_t st_rdev;
    unsigned int __pad1[2];
    off_t st_size;
    blksize_t st_blksize;
    unsigned int __pad2;
    blkcnt_t st_blocks;
    struct timespec st_atim;
    struct timespec st_mtim;
    struct timespec st_ctim;
    unsigned int __unused[2];
};

#define st_atime st_atim.tv_sec
#define st_mtime st_mtim.tv_sec
#define st_ctime st_ctim.tv_sec

__TINYRT_BEGIN

int stat(const char *path, struct stat *status);
int lstat(const char *path, struct stat *status);
int fstat(int fd, struct stat *status);
int fstatat(int dirfd, const char *path, struct stat *status, int flags);
int chmod(const char *path, mode_t mode);
int fchmod(int fd, mode_t mode);
int fchmodat(int dirfd, const char *path, mode_t mode, int flags);
int mkdir(const char *path, mode_t mode);
int mkdirat(int dirfd, const char *path, mode_t mode);
int mknod(const char *path, mode_t mode, dev_t dev);
int mknodat(int dirfd, const char *path, mode_t mode, dev_t dev);
/* mknod of a FIFO: the mode's permission bits, S_IFIFO added. */
int mkfifo(const char *path, mode_t mode);
int mkfifoat(int dirfd, const char *path, mode_t mode);
mode_t umask(mode_t mask);

/* Access and modification times to the nanosecond: times[0] and
   times[1], or now for both when times is null; a tv_nsec of UTIME_NOW
   takes the current time, UTIME_OMIT leaves that time as it is. */
#define UTIME_NOW ((1L << 30) - 1L)
#define UTIME_OMIT ((1L << 30) - 2L)
int utimensat(int dirfd, const char *path, const struct timespec times[2], int flags);
int futimens(int fd, const struct timespec times[2]);

__TINYRT_END

/* The large-file names, for programs built with _LARGEFILE64_SOURCE: off_t
   and the file-status record are 64-bit already, so these are the same
   functions and struct stat64 is struct stat. */
#if defined(_LARGEFILE64_SOURCE) || defined(_GNU_SOURCE)
__TINYRT_BEGIN
int stat64(const char *path, struct stat *status);
int lstat64(const char *path, struct stat *status);
int fstat64(int fd, struct stat *status);
int fstatat64(int dirfd, const char *path, struct stat *status, int flags);
__TINYRT_END
#define stat64 stat
#endif

#endif
