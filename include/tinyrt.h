/*
 * The library's own interface: the run-time cells start-up fills, the
 * exit-handler list, and the entry points that take the kernel's own form
 * of a call and have no standard header.
 */
#ifndef __TINYRT_H
#define __TINYRT_H

#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_ssize_t
#define __TINYRT_NEED_off_t
#define __TINYRT_NEED_mode_t
#define __TINYRT_NEED_struct_timespec
#include <tinyrt/types.h>
#include <sys/select.h>

__TINYRT_BEGIN

/* The page size from the auxiliary vector, 0 when the kernel gave none,
   and the index of its highest set bit (63 for a page size of 0). */
extern unsigned long rt_page_size;
extern int rt_page_shift;

/* exit calls each handler with the status and its argument, newest first. */
struct exit_handler {
    void (*handler)(int status, void *argument);
    void *argument;
    struct exit_handler *next;
};
extern struct exit_handler *exit_handler_list;

/* Start-up: stack points at the argument count of an initial process
   stack; the termination function is ignored.  Calls main, then exit. */
__TINYRT_NORETURN void runtime_start(long *stack, void (*termination)(void));

/* Stack protection (-fstack-protector*; tinyrt-cc adds
   -mstack-protector-guard=global): the guard, filled at start-up from the
   kernel's random bytes with its first byte in memory zero, and what a
   protected function calls when it finds its copy changed: one line on
   standard error, then SIGABRT. */
extern unsigned long __stack_chk_guard;
__TINYRT_NORETURN void __stack_chk_fail(void);

/* Kernel calls in the kernel's form. */
int kernel_fdatasync(int fd);
int _llseek(unsigned int fd, unsigned long offset_high, unsigned long offset_low, off_t *result,
            unsigned int whence);
ssize_t getdents64(int fd, void *buffer, size_t size);
/* Limits as 64-bit (soft, hard) pairs, all ones for none; pid 0 is the
   caller. */
__extension__ int kernel_prlimit64(int pid, unsigned int resource, const unsigned long long *new_limit,
                     unsigned long long *old_limit);
/* The count of bytes of the mask the kernel filled. */
int kernel_sched_getaffinity(int pid, unsigned int size, unsigned long *mask);
/* mask_and_size points at two words: the signal-set pointer and its size, 8. */
int pselect6(int count, fd_set *read_set, fd_set *write_set, fd_set *error_set,
             struct timespec *timeout, void *mask_and_size);
/* call is the socket-call number; args points at its argument words. */
int socketcall(int call, unsigned long *args);
int pivot_root(const char *new_root, const char *put_old);
int init_module(void *image, unsigned long length, const char *parameters);
int delete_module(const char *name, unsigned int flags);

/* open, then close-on-exec set on the descriptor (a failure to set it is
   ignored). */
int open_cloexec(const char *path, int flags, mode_t mode);

/* Installs handler with flags and an empty mask; returns the old handler,
   or SIG_ERR.  bsd_signal (and signal) pass SA_RESTART, sysv_signal
   SA_RESETHAND. */
void (*install_signal(int sig, void (*handler)(int), unsigned long flags))(int);

/* 64-bit division, which the compiler calls for 64-bit / and %.  A zero
   divisor raises SIGFPE; if control comes back, the quotient is 0 and the
   remainder the dividend.  __udivmoddi4 stores the remainder when the
   pointer is not null. */
__extension__ unsigned long long __udivmoddi4(unsigned long long a, unsigned long long b,
                                unsigned long long *remainder);
__extension__ unsigned long long __udivdi3(unsigned long long a, unsigned long long b);
__extension__ unsigned long long __umoddi3(unsigned long long a, unsigned long long b);
__extension__ long long __divdi3(long long a, long long b);
__extension__ long long __moddi3(long long a, long long b);

__TINYRT_END

#endif
