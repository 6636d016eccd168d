/* Every public header compiles alone and together, C99 and pedantic, and
 * the records and constants that the kernel reads or fills have the sizes,
 * offsets and values of the 32-bit PowerPC kernel ABI. */
#include <alloca.h>
#include <assert.h>
#include <arpa/inet.h>
#include <byteswap.h>
#include <ctype.h>
#include <dirent.h>
#include <endian.h>
#include <errno.h>
#include <fcntl.h>
#include <features.h>
#include <fnmatch.h>
#include <getopt.h>
#include <grp.h>
#include <float.h>
#include <inttypes.h>
#include <libgen.h>
#include <limits.h>
#include <malloc.h>
#include <mntent.h>
#include <memory.h>
#include <netinet/in.h>
#include <paths.h>
#include <poll.h>
#include <pty.h>
#include <pwd.h>
#include <sched.h>
#include <setjmp.h>
#include <signal.h>
#include <stdarg.h>
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/ipc.h>
#include <sys/kd.h>
#include <sys/klog.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/msg.h>
#include <sys/mtio.h>
#include <sys/param.h>
#include <sys/personality.h>
#include <sys/prctl.h>
#include <sys/random.h>
#include <sys/reboot.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/sem.h>
#include <sys/sendfile.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/swap.h>
#include <sys/syscall.h>
#include <sys/sysinfo.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/times.h>
#include <sys/timex.h>
#include <sys/ttydefaults.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <sys/utsname.h>
#include <sys/vfs.h>
#include <sys/vt.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <syslog.h>
#include <termios.h>
#include <time.h>
#include <tinyrt.h>
#include <tinyrt/parse.h>
#include <unistd.h>
#include <utime.h>
#include <utmp.h>
#include <utmpx.h>

#include "harness.h"

#ifdef __cplusplus
/* C++ has no _Static_assert, so its own static_assert stands in; either way the condition's text
   becomes the error message. */
#define ABI(cond) static_assert(cond, #cond)
#else
/* _Static_assert came with C11; __extension__ keeps a pedantic C99 build from warning about it. */
#define ABI(cond) __extension__ _Static_assert(cond, #cond)
#endif
#define AT(type, field, offset) ABI(offsetof(type, field) == (offset))

/* Widths */
ABI(sizeof(long) == 4 && sizeof(void *) == 4 && sizeof(long long) == 8);
ABI(sizeof(size_t) == 4 && sizeof(ssize_t) == 4 && sizeof(ptrdiff_t) == 4);
/* Signed, so that lseek's (off_t)-1 reads as an error and a seek can go backwards. */
ABI(sizeof(off_t) == 8 && (off_t)-1 < 0);
ABI(sizeof(ino_t) == 8 && sizeof(blkcnt_t) == 8 && sizeof(fsblkcnt_t) == 8);
ABI(sizeof(dev_t) == 4); /* what mknod hands the kernel in one register */
ABI(sizeof(time_t) == 4 && sizeof(clock_t) == 4 && sizeof(suseconds_t) == 4);
ABI(sizeof(pid_t) == 4 && sizeof(uid_t) == 4 && sizeof(gid_t) == 4 && sizeof(mode_t) == 4);
ABI(sizeof(socklen_t) == 4 && sizeof(sa_family_t) == 2);
ABI(sizeof(int64_t) == 8 && sizeof(intmax_t) == 8 && sizeof(intptr_t) == 4);
ABI(INT_MAX == 0x7fffffff && LONG_MAX == 0x7fffffffL && SIZE_MAX == 0xffffffffU);
ABI(CHAR_MIN == 0 && CHAR_MAX == 255); /* plain char is unsigned */
/* The shift binds before the comparison. INT64_C must give a 64-bit constant, as shifting a 32-bit
   int by 40 would be undefined. */
ABI(INT64_MIN < 0 && UINT64_MAX == 0xffffffffffffffffULL && INT64_C(1) << 40 > 0);

/* The 64-bit file-status record (the kernel's stat64), 104 bytes */
ABI(sizeof(struct stat) == 104);
/* The kernel's device field is 8 bytes at offset 0. With a 4-byte dev_t on this big-endian
   machine, the low word is the one at 4; st_rdev at 36 is likewise the low half of the field at
   32. */
AT(struct stat, st_dev, 4);
AT(struct stat, st_ino, 8);
AT(struct stat, st_mode, 16);
AT(struct stat, st_nlink, 20);
AT(struct stat, st_uid, 24);
AT(struct stat, st_gid, 28);
AT(struct stat, st_rdev, 36);
AT(struct stat, st_size, 48);
AT(struct stat, st_blksize, 56);
AT(struct stat, st_blocks, 64);
AT(struct stat, st_atim, 72);
AT(struct stat, st_mtim, 80);
AT(struct stat, st_ctim, 88);

/* The 64-bit file-system status record (the kernel's statfs64), 88 bytes */
ABI(sizeof(struct statfs) == 88);
AT(struct statfs, f_bsize, 4);
AT(struct statfs, f_blocks, 8);
AT(struct statfs, f_bfree, 16);
AT(struct statfs, f_bavail, 24);
AT(struct statfs, f_files, 32);
AT(struct statfs, f_ffree, 40);
AT(struct statfs, f_fsid, 48);
AT(struct statfs, f_namelen, 56);
AT(struct statfs, f_frsize, 60);
AT(struct statfs, f_flags, 64);
AT(struct statfs, f_spare, 68);

/* Signals: the 8-byte set and the record sigaction takes */
ABI(sizeof(sigset_t) == 8);
AT(struct sigaction, sa_handler, 0);
AT(struct sigaction, sa_flags, 4);
AT(struct sigaction, sa_restorer, 8);
/* 12 is no multiple of 8, so sigset_t must be aligned to 4, as an array of words is. A 64-bit
   integer would move the mask to 16 and make the record 24 bytes. */
AT(struct sigaction, sa_mask, 12);
ABI(sizeof(struct sigaction) == 20);
ABI(sizeof(siginfo_t) == 128);
/* Three words come first, then a union: si_pid and si_addr share offset 12, so which of them holds
   a value depends on the signal. */
AT(siginfo_t, si_pid, 12);
AT(siginfo_t, si_status, 20);
AT(siginfo_t, si_addr, 12);
ABI(SA_RESETHAND == 0x80000000U && SA_RESTART == 0x10000000U && SA_SIGINFO == 4);
ABI(SIG_UNBLOCK == 1 && SIGABRT == 6 && SIGCHLD == 17 && SIGSYS == 31);

/* Jump buffers: 23 words, and the signal set after them at byte 92 */
ABI(sizeof(jmp_buf) == 92);
ABI(sizeof(sigjmp_buf) == 100);
AT(struct __tinyrt_sigjmp, __mask, 92);

/* Other kernel records */
ABI(sizeof(struct utsname) == 6 * 65);
/* Six strings of 65 bytes without padding: the last starts at 325 and the record ends at 390. */
AT(struct utsname, domainname, 5 * 65);
ABI(sizeof(struct sysinfo) == 64);
AT(struct sysinfo, procs, 40);
AT(struct sysinfo, mem_unit, 52);
ABI(sizeof(struct timespec) == 8 && sizeof(struct timeval) == 8);
ABI(sizeof(struct itimerval) == 16 && sizeof(struct tms) == 16);
/* Two 8-byte timevals and fourteen 4-byte counters: 16 + 56 = 72. */
ABI(sizeof(struct rusage) == 72);
ABI(sizeof(struct flock) == 32);
/* Two shorts fill bytes 0 to 3, and the 64-bit l_start is aligned up to 8. l_pid ends at 28, which
   the same alignment rounds to 32. */
AT(struct flock, l_start, 8);
AT(struct flock, l_len, 16);
AT(struct flock, l_pid, 24);
ABI(sizeof(struct pollfd) == 8);
ABI(sizeof(fd_set) == 128);
ABI(sizeof(struct iovec) == 8);
ABI(sizeof(struct msghdr) == 28);
/* CMSG_LEN counts the header and data without tail padding, 12 + 4 = 16; CMSG_SPACE rounds up to a
   word, so 12 + 1 = 13 becomes 16. */
ABI(sizeof(struct cmsghdr) == 12 && CMSG_LEN(4) == 16 && CMSG_SPACE(1) == 16);
ABI(sizeof(struct sockaddr) == 16 && sizeof(struct sockaddr_in) == 16);
ABI(sizeof(struct sockaddr_in6) == 28 && sizeof(struct sockaddr_storage) == 128);
ABI(sizeof(struct sockaddr_un) == 110);

/* The kernel's 64-bit directory record, as readdir hands it out */
AT(struct dirent, d_ino, 0);
AT(struct dirent, d_off, 8);
AT(struct dirent, d_reclen, 16);
AT(struct dirent, d_type, 18);
/* The name starts right after the type byte, at an odd offset. Records vary in length, so a reader
   steps by d_reclen and not by sizeof. */
AT(struct dirent, d_name, 19);
/* sizeof does not evaluate its operand, so the null pointer is never followed. */
ABI(sizeof(((struct dirent *)0)->d_ino) == 8 && sizeof(((struct dirent *)0)->d_reclen) == 2);
ABI(sizeof(struct passwd) == 28 && sizeof(struct group) == 16);
AT(struct passwd, pw_uid, 8);
AT(struct passwd, pw_shell, 24);
AT(struct group, gr_mem, 12);
ABI(sizeof(struct in_addr) == 4 && sizeof(struct in6_addr) == 16);
AT(struct sockaddr_in, sin_port, 2);
AT(struct sockaddr_in, sin_addr, 4);
AT(struct sockaddr_in6, sin6_addr, 8);
/* Only the fixed part: the name follows it, and the next event is 16 + len bytes on. */
ABI(sizeof(struct inotify_event) == 16);
ABI(sizeof(struct exit_handler) == 12);
AT(struct exit_handler, argument, 4);
AT(struct exit_handler, next, 8);

/* PowerPC's own numbers, where they differ from other machines */
ABI(O_DIRECTORY == 0x4000 && O_NOFOLLOW == 0x8000);
/* Values copied from x86 would still compile but mean something else: there 0x4000 is O_DIRECT and
   0x20000 is O_NOFOLLOW. */
ABI(O_LARGEFILE == 0x10000 && O_DIRECT == 0x20000);
ABI(O_WRONLY == 1 && O_CREAT == 0x40 && O_TRUNC == 0x200 && O_CLOEXEC == 0x80000);
ABI((O_WRONLY | O_CREAT | O_TRUNC) == 577);
ABI(F_SETFD == 2 && FD_CLOEXEC == 1);
/* On most machines EDEADLOCK is another name for EDEADLK; here they are two separate errors. */
ABI(EDEADLOCK == 58 && EDEADLK == 35 && EBADF == 9 && EISDIR == 21 && EINVAL == 22);
ABI(ERANGE == 34 && ENOSYS == 38 && EHWPOISON == 133);
/* x86 uses the same numbers 16 to 21 for these six options, but in another order, so a mix-up
   would set the wrong option without a build error. */
ABI(SO_RCVLOWAT == 16 && SO_SNDLOWAT == 17 && SO_RCVTIMEO == 18 && SO_SNDTIMEO == 19);
ABI(SO_PASSCRED == 20 && SO_PEERCRED == 21 && SO_REUSEADDR == 2 && SOL_SOCKET == 1);
ABI(MAP_NORESERVE == 0x40 && MAP_LOCKED == 0x80 && MAP_ANONYMOUS == 0x20);
/* A request is 8 bits of number, 8 of type, 13 of size and 3 of direction: 8 + 8 + 13 = 29. */
ABI(_IOC_SIZEBITS == 13 && _IOC_DIRSHIFT == 29);
/* The terminal record, 44 bytes: the control characters before the line
 * discipline on this machine; its requests by their numbers */
ABI(sizeof(struct termios) == 44 && NCCS == 19);
AT(struct termios, c_cc, 16);
/* c_cc takes bytes 16 to 34, so c_line lands on 35 and the speeds start on a word at 36. */
AT(struct termios, c_line, 35);
AT(struct termios, c_ispeed, 36);
/* The record's size is part of the number: TCGETS is 0x402c7413, with 0x2c for 44 bytes. A termios
   of another length would ask for a request the kernel does not know. */
ABI(TCGETS == _IOR('t', 19, struct termios) && TCSETS == _IOW('t', 20, struct termios));
ABI(TCSETSW == _IOW('t', 21, struct termios) && TCSETSF == _IOW('t', 22, struct termios));
ABI(TCFLSH == _IO('t', 31) && TIOCGPGRP == _IOR('t', 119, int) && TIOCSPGRP == _IOW('t', 118, int));
/* Read is direction 2 and write is 4, hence the leading 0x4 and 0x8; 0x0008 is the size of struct
   winsize and 0x74 is 't'. */
ABI(TIOCGWINSZ == 0x40087468U && TIOCSWINSZ == 0x80087467U);
ABI(FIONREAD == 0x4004667fU && FIONBIO == 0x8004667eU && FIOCLEX == 0x20006601U);
/* BLKGETSIZE64 carries the size of size_t, 4 here, yet the kernel stores 64 bits: the caller must
   pass a uint64_t. */
ABI(BLKGETSIZE64 == 0x40041272U && BLKSSZGET == 0x20001268U);
ABI(LINUX_REBOOT_MAGIC1 == 0xfee1deadU && LINUX_REBOOT_MAGIC2 == 0x28121969);
ABI(RB_POWER_OFF == 0x4321fedc && RB_AUTOBOOT == 0x01234567);
/* The facility sits above three bits of priority: LOG_DAEMON is 3 << 3, and combined with LOG_INFO
   it gives 30. */
ABI(LOG_PID == 0x01 && LOG_PERROR == 0x20 && LOG_DAEMON == 24 && LOG_INFO == 6);
ABI(FNM_PATHNAME == 1 && FNM_NOESCAPE == 2 && FNM_PERIOD == 4 && FNM_NOMATCH == 1);
ABI(DT_DIR == 4 && DT_REG == 8 && AF_INET == 2 && AF_INET6 == 10);

/* Device numbers, in the kernel's 32-bit form */
ABI(makedev(8, 1) == 0x801 && makedev(0x123, 0x45678) == 0x45612378U);
/* The minor is split around the major: 0x78 in the low 8 bits, 0x123 in the next 12, and 0x456 in
   the top 12. */
ABI(major(0x45612378U) == 0x123 && minor(0x45612378U) == 0x45678);

/* The language headers' macros work. */
static int sum(int count, ...)
{
	va_list ap, copy;
	int total = 0;
	va_start(ap, count);
	/* The loop reads through the copy alone, so a broken va_copy shows up as a wrong total. Each
	   list needs its own va_end. */
	va_copy(copy, ap);
	/* Tested before it is decremented: 3 reads three arguments, 0 reads none. The caller must pass
	   exactly count ints, and count must not be negative. */
	while (count--)
		total += va_arg(copy, int);
	va_end(copy);
	va_end(ap);
	return total;
}

/* The format macros agree with the types; -Wall checks them against this. */
static __attribute__((format(printf, 1, 2))) void format_check(const char *format, ...)
{
	(void)format;
}

int main(void)
{
	bool yes = true;
	int64_t big = INT64_MAX;
	uint64_t ubig = UINT64_MAX;
	intmax_t most = INTMAX_MIN;
	intptr_t address = INTPTR_MAX;
	int_fast16_t fast = INT_FAST16_MAX;
	uint_least8_t least = UINT8_MAX;
	int32_t word = INT32_MIN;

	/* The check happens at compile time; the call itself does nothing. word is cast because PRIx32
	   expects an unsigned value. */
	format_check("%" PRId64 " %" PRIu64 " %" PRIdMAX " %" PRIdPTR " %" PRIdFAST16
		     " %" PRIuLEAST8 " %" PRIx32 "\n",
		     big, ubig, most, address, fast, least, (uint32_t)word);

	CHECK(yes);
	CHECK_EQ(sum(3, 1, 2, 39), 42);
	/* Network order is this machine's own, so the conversions must change nothing; a swap would
	   give 0x04030201. */
	CHECK_EQ(htonl(0x01020304), 0x01020304);
	CHECK_EQ(ntohs(0x0102), 0x0102);
	return test_end();
}
