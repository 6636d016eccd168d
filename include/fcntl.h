#ifndef __TINYRT_FCNTL_H
#define __TINYRT_FCNTL_H

#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_ssize_t
#define __TINYRT_NEED_off_t
#define __TINYRT_NEED_pid_t
#define __TINYRT_NEED_mode_t
#include <tinyrt/types.h>
#include <sys/stat.h>

/* Open flags, PowerPC values: O_DIRECTORY, O_NOFOLLOW, O_LARGEFILE and
   O_DIRECT differ from most other machines. */
#define O_ACCMODE 00000003
#define O_RDONLY 00000000
#define O_WRONLY 00000001
#define O_RDWR 00000002
#define O_CREAT 00000100
#define O_EXCL 00000200
#define O_NOCTTY 00000400
#define O_TRUNC 00001000
#define O_APPEND 00002000
#define O_NONBLOCK 00004000
#define O_NDELAY O_NONBLOCK
#define O_DSYNC 00010000
#define O_ASYNC 00020000
#define FASYNC O_ASYNC
#define O_DIRECTORY 00040000
#define O_NOFOLLOW 00100000
#define O_LARGEFILE 00200000
#define O_DIRECT 00400000
#define O_NOATIME 01000000
#define O_CLOEXEC 02000000
#define O_SYNC 04010000
#define O_RSYNC O_SYNC
#define O_PATH 010000000
#define O_TMPFILE (020000000 | O_DIRECTORY)

/* fcntl is the kernel's fcntl64, so the record-lock commands are the
   64-bit ones that take struct flock with 64-bit offsets. */
#define F_DUPFD 0
#define F_GETFD 1
#define F_SETFD 2
#define F_GETFL 3
#define F_SETFL 4
#define F_SETOWN 8
#define F_GETOWN 9
#define F_SETSIG 10
#define F_GETSIG 11
#define F_GETLK 12
#define F_SETLK 13
#define F_SETLKW 14
#define F_GETLK64 F_GETLK
#define F_SETLK64 F_SETLK
#define F_SETLKW64 F_SETLKW
#define F_SETOWN_EX 15
#define F_GETOWN_EX 16
#define F_OFD_GETLK 36
#define F_OFD_SETLK 37
#define F_OFD_SETLKW 38
#define F_SETLEASE 1024
#define F_GETLEASE 1025
#define F_NOTIFY 1026
#define F_DUPFD_CLOEXEC 1030
#define F_SETPIPE_SZ 1031
#define F_GETPIPE_SZ 1032
#define F_ADD_SEALS 1033
#define F_GET_SEALS 1034

#define F_SEAL_SEAL 0x0001
#define F_SEAL_SHRINK 0x0002
#define F_SEAL_GROW 0x0004
#define F_SEAL_WRITE 0x0008

#define FD_CLOEXEC 1

#define F_RDLCK 0
#define F_WRLCK 1
#define F_UNLCK 2

#define AT_FDCWD (-100)
#define AT_SYMLINK_NOFOLLOW 0x100
#define AT_EACCESS 0x200
#define AT_REMOVEDIR 0x200
#define AT_SYMLINK_FOLLOW 0x400
#define AT_NO_AUTOMOUNT 0x800
#define AT_EMPTY_PATH 0x1000

#define SPLICE_F_MOVE 1
#define SPLICE_F_NONBLOCK 2
#define SPLICE_F_MORE 4
#define SPLICE_F_GIFT 8

#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2

/* The kernel's asm/fcntl.h (under linux/fcntl.h, linux/inotify.h, ...)
   has a struct flock of its own, with 32-bit offsets: this one tells it,
   included later, to leave its records out; included earlier, it leaves
   two records of one name. */
#if defined(_ASM_GENERIC_FCNTL_H) && !defined(HAVE_ARCH_STRUCT_FLOCK)
#error "include <fcntl.h> before the kernel's <linux/fcntl.h> and the headers that include it: the kernel's struct flock has 32-bit offsets"
#endif
#define HAVE_ARCH_STRUCT_FLOCK
struct flock {
    short l_type;
    short l_whence;
    off_t l_start;
    off_t l_len;
    pid_t l_pid;
};

__TINYRT_BEGIN

/* open adds O_LARGEFILE; openat passes its flags to the kernel as given. */
int open(const char *path, int flags, ...);
int openat(int dirfd, const char *path, int flags, ...);
int creat(const char *path, mode_t mode);
int fcntl(int fd, int command, ...);
ssize_t splice(int fd_in, off_t *offset_in, int fd_out, off_t *offset_out, size_t length,
               unsigned int flags);
ssize_t tee(int fd_in, int fd_out, size_t length, unsigned int flags);

/* Space for a file: fallocate is the kernel's call (-1 with errno), with
   the FALLOC_FL_* modes; posix_fallocate allocates plainly and returns
   the error number itself, 0 on success, leaving errno alone. */
#define FALLOC_FL_KEEP_SIZE 0x01
#define FALLOC_FL_PUNCH_HOLE 0x02
#define FALLOC_FL_COLLAPSE_RANGE 0x08
#define FALLOC_FL_ZERO_RANGE 0x10
#define FALLOC_FL_INSERT_RANGE 0x20
int fallocate(int fd, int mode, off_t offset, off_t length);
int posix_fallocate(int fd, off_t offset, off_t length);
/* Starts reading a file's range into the page cache and returns. */
ssize_t readahead(int fd, off_t offset, size_t count);

__TINYRT_END

/* The large-file names: every open carries O_LARGEFILE already. */
#if defined(_LARGEFILE64_SOURCE) || defined(_GNU_SOURCE)
#define __TINYRT_NEED_off64_t
#include <tinyrt/types.h>
__TINYRT_BEGIN
int open64(const char *path, int flags, ...);
int creat64(const char *path, mode_t mode);
__TINYRT_END
#endif

#endif
