/*
 * The types that more than one public header offers, each defined once.
 * A header asks for the ones it offers with __TINYRT_NEED_<name> before it
 * includes this file; each definition is guarded on its own, so the file
 * has no include guard and may be included again and again.
 *
 * Widths follow the 32-bit PowerPC kernel: int, long and pointers are 32
 * bits, offsets and file sizes 64.  dev_t is the kernel's 32-bit device
 * number, the form mknod takes in its register.
 */
#include <tinyrt/header.h>

/* A type that needs another pulls it in. */
#if defined(__TINYRT_NEED_struct_timeval)
#define __TINYRT_NEED_time_t
#define __TINYRT_NEED_suseconds_t
#endif
#if defined(__TINYRT_NEED_struct_timespec)
#define __TINYRT_NEED_time_t
#endif
#if defined(__TINYRT_NEED_struct_iovec)
#define __TINYRT_NEED_size_t
#endif
#if defined(__TINYRT_NEED_off64_t)
#define __TINYRT_NEED_off_t
#endif

#if defined(__TINYRT_NEED_NULL) && !defined(NULL)
#ifdef __cplusplus
#define NULL __null
#else
#define NULL ((void *)0)
#endif
#endif

#if defined(__TINYRT_NEED_size_t) && !defined(__TINYRT_HAVE_size_t)
#define __TINYRT_HAVE_size_t
typedef __SIZE_TYPE__ size_t;
#endif

#if defined(__TINYRT_NEED_va_list) && !defined(__TINYRT_HAVE_va_list)
#define __TINYRT_HAVE_va_list
typedef __builtin_va_list va_list;
#endif

#if defined(__TINYRT_NEED_ssize_t) && !defined(__TINYRT_HAVE_ssize_t)
#define __TINYRT_HAVE_ssize_t
typedef int ssize_t;
#endif

#if defined(__TINYRT_NEED_wchar_t) && !defined(__TINYRT_HAVE_wchar_t) && !defined(__cplusplus)
#define __TINYRT_HAVE_wchar_t
typedef __WCHAR_TYPE__ wchar_t;
#endif

#if defined(__TINYRT_NEED_wint_t) && !defined(__TINYRT_HAVE_wint_t)
#define __TINYRT_HAVE_wint_t
typedef __WINT_TYPE__ wint_t;
#endif

#if defined(__TINYRT_NEED_intptr_t) && !defined(__TINYRT_HAVE_intptr_t)
#define __TINYRT_HAVE_intptr_t
typedef __INTPTR_TYPE__ intptr_t;
#endif

#if defined(__TINYRT_NEED_intN_t) && !defined(__TINYRT_HAVE_intN_t)
#define __TINYRT_HAVE_intN_t
typedef __INT8_TYPE__ int8_t;
typedef __INT16_TYPE__ int16_t;
typedef __INT32_TYPE__ int32_t;
__extension__ typedef __INT64_TYPE__ int64_t;
#endif

#if defined(__TINYRT_NEED_uintN_t) && !defined(__TINYRT_HAVE_uintN_t)
#define __TINYRT_HAVE_uintN_t
typedef __UINT8_TYPE__ uint8_t;
typedef __UINT16_TYPE__ uint16_t;
typedef __UINT32_TYPE__ uint32_t;
__extension__ typedef __UINT64_TYPE__ uint64_t;
#endif

#if defined(__TINYRT_NEED_off_t) && !defined(__TINYRT_HAVE_off_t)
#define __TINYRT_HAVE_off_t
__extension__ typedef long long off_t;
#endif

/* The large-file name of the same type. */
#if defined(__TINYRT_NEED_off64_t) && !defined(__TINYRT_HAVE_off64_t)
#define __TINYRT_HAVE_off64_t
typedef off_t off64_t;
#endif

#if defined(__TINYRT_NEED_pid_t) && !defined(__TINYRT_HAVE_pid_t)
#define __TINYRT_HAVE_pid_t
typedef int pid_t;
#endif

#if defined(__TINYRT_NEED_uid_t) && !defined(__TINYRT_HAVE_uid_t)
#define __TINYRT_HAVE_uid_t
typedef unsigned int uid_t;
#endif

#if defined(__TINYRT_NEED_gid_t) && !defined(__TINYRT_HAVE_gid_t)
#define __TINYRT_HAVE_gid_t
typedef unsigned int gid_t;
#endif

#if defined(__TINYRT_NEED_id_t) && !defined(__TINYRT_HAVE_id_t)
#define __TINYRT_HAVE_id_t
typedef unsigned int id_t;
#endif

#if defined(__TINYRT_NEED_mode_t) && !defined(__TINYRT_HAVE_mode_t)
#define __TINYRT_HAVE_mode_t
typedef unsigned int mode_t;
#endif

#if defined(__TINYRT_NEED_dev_t) && !defined(__TINYRT_HAVE_dev_t)
#define __TINYRT_HAVE_dev_t
typedef unsigned int dev_t;
#endif

#if defined(__TINYRT_NEED_ino_t) && !defined(__TINYRT_HAVE_ino_t)
#define __TINYRT_HAVE_ino_t
__extension__ typedef unsigned long long ino_t;
#endif

#if defined(__TINYRT_NEED_nlink_t) && !defined(__TINYRT_HAVE_nlink_t)
#define __TINYRT_HAVE_nlink_t
typedef unsigned int nlink_t;
#endif

#if defined(__TINYRT_NEED_blksize_t) && !defined(__TINYRT_HAVE_blksize_t)
#define __TINYRT_HAVE_blksize_t
typedef long blksize_t;
#endif

#if defined(__TINYRT_NEED_blkcnt_t) && !defined(__TINYRT_HAVE_blkcnt_t)
#define __TINYRT_HAVE_blkcnt_t
__extension__ typedef long long blkcnt_t;
#endif

#if defined(__TINYRT_NEED_fsblkcnt_t) && !defined(__TINYRT_HAVE_fsblkcnt_t)
#define __TINYRT_HAVE_fsblkcnt_t
__extension__ typedef unsigned long long fsblkcnt_t;
__extension__ typedef unsigned long long fsfilcnt_t;
#endif

#if defined(__TINYRT_NEED_time_t) && !defined(__TINYRT_HAVE_time_t)
#define __TINYRT_HAVE_time_t
typedef long time_t;
#endif

#if defined(__TINYRT_NEED_suseconds_t) && !defined(__TINYRT_HAVE_suseconds_t)
#define __TINYRT_HAVE_suseconds_t
typedef long suseconds_t;
#endif

#if defined(__TINYRT_NEED_useconds_t) && !defined(__TINYRT_HAVE_useconds_t)
#define __TINYRT_HAVE_useconds_t
typedef unsigned int useconds_t;
#endif

#if defined(__TINYRT_NEED_clock_t) && !defined(__TINYRT_HAVE_clock_t)
#define __TINYRT_HAVE_clock_t
typedef long clock_t;
#endif

#if defined(__TINYRT_NEED_clockid_t) && !defined(__TINYRT_HAVE_clockid_t)
#define __TINYRT_HAVE_clockid_t
typedef int clockid_t;
#endif

#if defined(__TINYRT_NEED_socklen_t) && !defined(__TINYRT_HAVE_socklen_t)
#define __TINYRT_HAVE_socklen_t
typedef unsigned int socklen_t;
typedef unsigned short sa_family_t;
#endif

#if defined(__TINYRT_NEED_key_t) && !defined(__TINYRT_HAVE_key_t)
#define __TINYRT_HAVE_key_t
typedef int key_t;
#endif

/* Signal n is bit (n - 1) % 32 of word (n - 1) / 32, from the least
   significant bit: the kernel's 64-signal set in two 32-bit words. */
#if defined(__TINYRT_NEED_sigset_t) && !defined(__TINYRT_HAVE_sigset_t)
#define __TINYRT_HAVE_sigset_t
typedef struct {
    unsigned long __bits[2];
} sigset_t;
#endif

#if defined(__TINYRT_NEED_struct_timeval) && !defined(__TINYRT_HAVE_struct_timeval)
#define __TINYRT_HAVE_struct_timeval
struct timeval {
    time_t tv_sec;
    suseconds_t tv_usec;
};
#endif

#if defined(__TINYRT_NEED_struct_timespec) && !defined(__TINYRT_HAVE_struct_timespec)
#define __TINYRT_HAVE_struct_timespec
struct timespec {
    time_t tv_sec;
    long tv_nsec;
};
#endif

/* The kernel's linux/uio.h has the same record: included first, its
   record serves; included later, it adds nothing (sys/uio.h has its
   numbers). */
#if defined(__TINYRT_NEED_struct_iovec) && !defined(__TINYRT_HAVE_struct_iovec) && !defined(__LINUX_UIO_H)
#define __TINYRT_HAVE_struct_iovec
#define __LINUX_UIO_H
struct iovec {
    void *iov_base;
    size_t iov_len;
};
#endif

/* The kernel's asm/termios.h defines the same record, and then it serves. */
#if defined(__TINYRT_NEED_struct_winsize) && !defined(__TINYRT_HAVE_struct_winsize) && !defined(_ASM_POWERPC_TERMIOS_H)
#define __TINYRT_HAVE_struct_winsize
struct winsize {
    unsigned short ws_row;
    unsigned short ws_col;
    unsigned short ws_xpixel;
    unsigned short ws_ypixel;
};
#endif

#undef __TINYRT_NEED_NULL
#undef __TINYRT_NEED_size_t
#undef __TINYRT_NEED_ssize_t
#undef __TINYRT_NEED_va_list
#undef __TINYRT_NEED_wchar_t
#undef __TINYRT_NEED_wint_t
#undef __TINYRT_NEED_intptr_t
#undef __TINYRT_NEED_intN_t
#undef __TINYRT_NEED_uintN_t
#undef __TINYRT_NEED_off_t
#undef __TINYRT_NEED_off64_t
#undef __TINYRT_NEED_pid_t
#undef __TINYRT_NEED_uid_t
#undef __TINYRT_NEED_gid_t
#undef __TINYRT_NEED_id_t
#undef __TINYRT_NEED_mode_t
#undef __TINYRT_NEED_dev_t
#undef __TINYRT_NEED_ino_t
#undef __TINYRT_NEED_nlink_t
#undef __TINYRT_NEED_blksize_t
#undef __TINYRT_NEED_blkcnt_t
#undef __TINYRT_NEED_fsblkcnt_t
#undef __TINYRT_NEED_time_t
#undef __TINYRT_NEED_suseconds_t
#undef __TINYRT_NEED_useconds_t
#undef __TINYRT_NEED_clock_t
#undef __TINYRT_NEED_clockid_t
#undef __TINYRT_NEED_socklen_t
#undef __TINYRT_NEED_sigset_t
#undef __TINYRT_NEED_struct_timeval
#undef __TINYRT_NEED_struct_timespec
#undef __TINYRT_NEED_struct_iovec
#undef __TINYRT_NEED_struct_winsize
#undef __TINYRT_NEED_key_t
