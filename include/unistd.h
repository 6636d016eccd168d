#ifndef __TINYRT_UNISTD_H
#define __TINYRT_UNISTD_H

#define __TINYRT_NEED_NULL
#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_ssize_t
#define __TINYRT_NEED_intptr_t
#define __TINYRT_NEED_off_t
#define __TINYRT_NEED_pid_t
#define __TINYRT_NEED_uid_t
#define __TINYRT_NEED_gid_t
#define __TINYRT_NEED_useconds_t
#include <tinyrt/types.h>

/* The revision of POSIX whose interfaces, where the library offers one,
   it follows; what it does not offer is not declared. */
#define _POSIX_VERSION 200809L

#define STDIN_FILENO 0
#define STDOUT_FILENO 1
#define STDERR_FILENO 2

#define F_OK 0
#define X_OK 1
#define W_OK 2
#define R_OK 4

#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2
#define SEEK_DATA 3
#define SEEK_HOLE 4

__TINYRT_BEGIN

/* The environment vector, NAME=value strings ending with a null pointer. */
extern char **environ;

/* Processes */
__TINYRT_NORETURN void _exit(int status);
pid_t fork(void);
__TINYRT_RETURNS_TWICE pid_t vfork(void);
int execve(const char *path, char *const argv[], char *const envp[]);
pid_t getpid(void);
pid_t getppid(void);
int setpgid(pid_t pid, pid_t pgid);
pid_t getpgid(pid_t pid);
int setpgrp(void);
pid_t getpgrp(void);
pid_t setsid(void);
pid_t getsid(pid_t pid);
int nice(int increment);
int pause(void);
unsigned int alarm(unsigned int seconds);
unsigned int sleep(unsigned int seconds);
int usleep(useconds_t microseconds);

/* Program execution: the exec family returns only on failure, with -1.
   The p forms search PATH (default "/bin:/usr/bin") when the file name
   holds no '/'; the l forms take the arguments as a list that ends with a
   null pointer, followed by the environment for the e forms. */
int execv(const char *path, char *const argv[]);
int execvp(const char *file, char *const argv[]);
int execvpe(const char *file, char *const argv[], char *const envp[]);
int execl(const char *path, const char *arg0, ...);
int execle(const char *path, const char *arg0, ...);
int execlp(const char *file, const char *arg0, ...);
int execlpe(const char *file, const char *arg0, ...);
/* Changes to / (unless nochdir) and points 0, 1 and 2 at /dev/null
   (unless noclose), then forks: the caller ends with status 0 and the
   child returns 0. */
int daemon(int nochdir, int noclose);

/* Option parsing: the first non-option ends the scan (or, after a
   leading '-' in the option string, comes back as option 1), nothing is
   reordered and nothing is printed; "x::" makes x's argument optional.
   optind reads 0 before the first call and says where the scan goes on;
   0 starts afresh.  opterr is there for the programs that set it, and
   changes nothing. */
extern char *optarg;
extern int optind, optopt, opterr;
int getopt(int argc, char *const argv[], const char *optstring);

/* Credentials */
uid_t getuid(void);
uid_t geteuid(void);
gid_t getgid(void);
gid_t getegid(void);
int setuid(uid_t uid);
int setgid(gid_t gid);
int seteuid(uid_t uid);
int setegid(gid_t gid);
int setreuid(uid_t ruid, uid_t euid);
int setregid(gid_t rgid, gid_t egid);
int setresuid(uid_t ruid, uid_t euid, uid_t suid);
int setresgid(gid_t rgid, gid_t egid, gid_t sgid);
int getresuid(uid_t *ruid, uid_t *euid, uid_t *suid);
int getresgid(gid_t *rgid, gid_t *egid, gid_t *sgid);
int getgroups(int size, gid_t list[]);
int setgroups(size_t size, const gid_t *list);

/* Paths and files */
int access(const char *path, int mode);
int faccessat(int dirfd, const char *path, int mode, int flags);
int link(const char *from, const char *to);
int linkat(int fromdir, const char *from, int todir, const char *to, int flags);
int unlink(const char *path);
int unlinkat(int dirfd, const char *path, int flags);
int rename(const char *from, const char *to);
int renameat(int fromdir, const char *from, int todir, const char *to);
int rmdir(const char *path);
int symlink(const char *target, const char *path);
int symlinkat(const char *target, int dirfd, const char *path);
ssize_t readlink(const char *path, char *buffer, size_t size);
ssize_t readlinkat(int dirfd, const char *path, char *buffer, size_t size);
int chown(const char *path, uid_t owner, gid_t group);
int fchown(int fd, uid_t owner, gid_t group);
int fchownat(int dirfd, const char *path, uid_t owner, gid_t group, int flags);
int lchown(const char *path, uid_t owner, gid_t group);
int chdir(const char *path);
int fchdir(int fd);
int chroot(const char *path);
char *getcwd(char *buffer, size_t size);

/* Descriptors */
ssize_t read(int fd, void *buffer, size_t count);
ssize_t write(int fd, const void *buffer, size_t count);
ssize_t pread(int fd, void *buffer, size_t count, off_t offset);
ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset);
off_t lseek(int fd, off_t offset, int whence);
int close(int fd);
int dup(int fd);
int dup2(int fd, int newfd);
int pipe(int fds[2]);
int isatty(int fd); /* never changes errno */
int fsync(int fd);
int fdatasync(int fd);
int ftruncate(int fd, off_t length);
void sync(void);
int syncfs(int fd);

/* n bytes of from into to, each pair swapped; an odd last byte is not
   copied. */
void swab(const void *from, void *to, ssize_t n);

/* Program break */
int brk(void *end);
void *sbrk(intptr_t increment);

/* Any kernel call by its number (sys/syscall.h), with up to six word
   arguments: -1 with errno on failure, like every entry point. */
long syscall(long number, ...);

/* Limits and options of the system, of a file and of its file system.
   -1 with errno EINVAL for a name not listed here; -1 with errno as it
   was for a limit that does not exist or an option not offered. */
#define _SC_ARG_MAX 0
#define _SC_CHILD_MAX 1
#define _SC_CLK_TCK 2
#define _SC_NGROUPS_MAX 3
#define _SC_OPEN_MAX 4
#define _SC_STREAM_MAX 5
#define _SC_TZNAME_MAX 6
#define _SC_JOB_CONTROL 7
#define _SC_SAVED_IDS 8
#define _SC_VERSION 9
#define _SC_PAGESIZE 10
#define _SC_PAGE_SIZE _SC_PAGESIZE
#define _SC_LINE_MAX 11
#define _SC_HOST_NAME_MAX 12
#define _SC_LOGIN_NAME_MAX 13
#define _SC_TTY_NAME_MAX 14
#define _SC_SYMLOOP_MAX 15
#define _SC_IOV_MAX 16
#define _SC_NPROCESSORS_CONF 17
#define _SC_NPROCESSORS_ONLN 18
#define _SC_PHYS_PAGES 19
#define _SC_AVPHYS_PAGES 20
#define _SC_RE_DUP_MAX 21
#define _SC_GETPW_R_SIZE_MAX 22
#define _SC_GETGR_R_SIZE_MAX 23
#define _SC_THREADS 24
#define _SC_MONOTONIC_CLOCK 25
#define _SC_TIMERS 26
#define _SC_2_VERSION 27

#define _PC_LINK_MAX 0
#define _PC_MAX_CANON 1
#define _PC_MAX_INPUT 2
#define _PC_NAME_MAX 3
#define _PC_PATH_MAX 4
#define _PC_PIPE_BUF 5
#define _PC_CHOWN_RESTRICTED 6
#define _PC_NO_TRUNC 7
#define _PC_VDISABLE 8
#define _PC_FILESIZEBITS 9
#define _PC_SYMLINK_MAX 10

#define _POSIX2_VERSION 200809L
#define _POSIX_JOB_CONTROL 1
#define _POSIX_SAVED_IDS 1
#define _POSIX_VDISABLE '\0'

long sysconf(int name);
long pathconf(const char *path, int name);
long fpathconf(int fd, int name);
/* The page size the kernel gave at start-up. */
int getpagesize(void);

/* Configuration strings: _CS_PATH, a search path that finds the standard
   utilities.  The result is the size the whole value needs, terminator
   included; at most size bytes of it are stored, always terminated. */
#define _CS_PATH 0
size_t confstr(int name, char *buffer, size_t size);

/* The terminal's path in /dev: ttyname's in a static buffer, which the
   next call overwrites; ttyname_r returns 0 or the error number (ENOTTY,
   ERANGE). */
char *ttyname(int fd);
int ttyname_r(int fd, char *buffer, size_t size);
/* The account name of the session's login user id (/proc/self/loginuid);
   ENXIO when the session has none.  getlogin_r returns 0 or the error
   number (ERANGE for a buffer too small). */
char *getlogin(void);
int getlogin_r(char *name, size_t size);

/* The terminal's foreground process group. */
pid_t tcgetpgrp(int fd);
int tcsetpgrp(int fd, pid_t pgrp);

/* The system */
/* Process accounting into path, or off with a null path. */
int acct(const char *path);
/* Up to 256 random bytes from the kernel (EIO for more); waits, if need
   be, until the kernel's generator is ready. */
int getentropy(void *buffer, size_t length);
/* The shells of /etc/shells, one per call, comment and blank lines left
   out (without the file, /bin/sh and /bin/csh); a null pointer at the
   end.  setusershell starts again, endusershell frees the list. */
char *getusershell(void);
void setusershell(void);
void endusershell(void);
int gethostname(char *name, size_t length);
int sethostname(const char *name, size_t length);
int getdomainname(char *name, size_t length);
int setdomainname(const char *name, size_t length);

__TINYRT_END

/* The large-file names: offsets are 64-bit already. */
#if defined(_LARGEFILE64_SOURCE) || defined(_GNU_SOURCE)
#define __TINYRT_NEED_off64_t
#include <tinyrt/types.h>
__TINYRT_BEGIN
off_t lseek64(int fd, off_t offset, int whence);
int ftruncate64(int fd, off_t length);
ssize_t pread64(int fd, void *buffer, size_t count, off_t offset);
ssize_t pwrite64(int fd, const void *buffer, size_t count, off_t offset);
__TINYRT_END
#endif

#endif
