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
int fsync(int fd);
int fdatasync(int fd);
int ftruncate(int fd, off_t length);
void sync(void);

/* Program break */
int brk(void *end);
void *sbrk(intptr_t increment);

/* The system */
int gethostname(char *name, size_t length);
int sethostname(const char *name, size_t length);
int getdomainname(char *name, size_t length);
int setdomainname(const char *name, size_t length);

__TINYRT_END

#endif
