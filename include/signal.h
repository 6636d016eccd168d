#ifndef __TINYRT_SIGNAL_H
#define __TINYRT_SIGNAL_H

#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_pid_t
#define __TINYRT_NEED_uid_t
#define __TINYRT_NEED_clock_t
#define __TINYRT_NEED_sigset_t
#define __TINYRT_NEED_struct_timespec
#include <tinyrt/types.h>
#include <errno.h>

#define SIGHUP 1
#define SIGINT 2
#define SIGQUIT 3
#define SIGILL 4
#define SIGTRAP 5
#define SIGABRT 6
#define SIGIOT SIGABRT
#define SIGBUS 7
#define SIGFPE 8
#define SIGKILL 9
#define SIGUSR1 10
#define SIGSEGV 11
#define SIGUSR2 12
#define SIGPIPE 13
#define SIGALRM 14
#define SIGTERM 15
#define SIGSTKFLT 16
#define SIGCHLD 17
#define SIGCLD SIGCHLD
#define SIGCONT 18
#define SIGSTOP 19
#define SIGTSTP 20
#define SIGTTIN 21
#define SIGTTOU 22
#define SIGURG 23
#define SIGXCPU 24
#define SIGXFSZ 25
#define SIGVTALRM 26
#define SIGPROF 27
#define SIGWINCH 28
#define SIGIO 29
#define SIGPOLL SIGIO
#define SIGPWR 30
#define SIGSYS 31

/* Real-time signals: the library keeps none for itself. */
#define SIGRTMIN 32
#define SIGRTMAX 64
/* One more than the highest signal number. */
#define NSIG 65

#define SA_NOCLDSTOP 0x00000001U
#define SA_NOCLDWAIT 0x00000002U
#define SA_SIGINFO 0x00000004U
#define SA_RESTORER 0x04000000U
#define SA_ONSTACK 0x08000000U
#define SA_RESTART 0x10000000U
#define SA_NODEFER 0x40000000U
#define SA_RESETHAND 0x80000000U
#define SA_NOMASK SA_NODEFER
#define SA_ONESHOT SA_RESETHAND

#define SIG_BLOCK 0
#define SIG_UNBLOCK 1
#define SIG_SETMASK 2

typedef int sig_atomic_t;
typedef void (*sighandler_t)(int);

#define SIG_DFL ((sighandler_t)0)
#define SIG_IGN ((sighandler_t)1)
/* Comes back from signal on failure; like SIG_DFL and SIG_IGN it is a marker value and must not be
   called. */
#define SIG_ERR ((sighandler_t)-1)

union sigval {
    int sival_int;
    void *sival_ptr;
};

/* The kernel's 128-byte signal information record. */
typedef struct {
    int si_signo;
    int si_errno;
    int si_code;
    union {
        /* Fixes the size of the union: 29 ints are 116 bytes, and the three ints before it bring
           the record to 128. */
        int __pad[29];
        /* The members of this union overlap, so si_signo and si_code must be looked at first to
           know which one holds meaningful data. */
        struct {
            pid_t __pid;
            uid_t __uid;
            union sigval __value;
        } __sender;
        struct {
            pid_t __pid;
            uid_t __uid;
            int __status;
            clock_t __utime;
            clock_t __stime;
        } __child;
        struct {
            int __timerid;
            int __overrun;
            union sigval __value;
        } __timer;
        struct {
            void *__addr;
        } __fault;
        struct {
            long __band;
            int __fd;
        } __poll;
    } __fields;
} siginfo_t;

/* Also good for SIGCHLD: __sender and __child both begin with the process id and the user id, so
   these two names read the right fields in either case. */
#define si_pid __fields.__sender.__pid
#define si_uid __fields.__sender.__uid
#define si_value __fields.__sender.__value
#define si_int __fields.__sender.__value.sival_int
#define si_ptr __fields.__sender.__value.sival_ptr
#define si_status __fields.__child.__status
#define si_utime __fields.__child.__utime
#define si_stime __fields.__child.__stime
#define si_timerid __fields.__timer.__timerid
#define si_overrun __fields.__timer.__overrun
#define si_addr __fields.__fault.__addr
#define si_band __fields.__poll.__band
#define si_fd __fields.__poll.__fd

#define SI_USER 0
#define SI_KERNEL 0x80
#define SI_QUEUE (-1)
#define SI_TIMER (-2)
#define SI_MESGQ (-3)
#define SI_ASYNCIO (-4)
#define SI_SIGIO (-5)
#define SI_TKILL (-6)

#define CLD_EXITED 1
#define CLD_KILLED 2
#define CLD_DUMPED 3
#define CLD_TRAPPED 4
#define CLD_STOPPED 5
#define CLD_CONTINUED 6

/* The record sigaction takes, with the full 8-byte set last: the
   kernel's own record, which it reads and writes whole. */
struct sigaction {
    /* Both handler forms share this storage; SA_SIGINFO in sa_flags tells which one was stored, so
       set only one of them. */
    union {
        sighandler_t __handler;
        void (*__action)(int, siginfo_t *, void *);
    } __sa_handler;
    unsigned long sa_flags;
    void (*sa_restorer)(void);
    sigset_t sa_mask;
};
/* Macros, because the handlers lie inside a named union; they also rewrite any other identifier
   with these spellings. */
#define sa_handler __sa_handler.__handler
#define sa_sigaction __sa_handler.__action

__TINYRT_BEGIN

static __inline__ int sigemptyset(sigset_t *set)
{
    set->__bits[0] = 0;
    set->__bits[1] = 0;
    return 0;
}

static __inline__ int sigfillset(sigset_t *set)
{
    set->__bits[0] = ~0UL;
    set->__bits[1] = ~0UL;
    return 0;
}

static __inline__ int sigaddset(sigset_t *set, int sig)
{
    /* Unsigned, so one comparison rejects both ends: 0 wraps to 0xffffffff, 65 gives 64, while 1
       to 64 give 0 to 63. */
    unsigned int bit = (unsigned int)sig - 1;
    if (bit >= 64) {
        errno = EINVAL;
        return -1;
    }
    /* SIGTERM, 15, sets bit 14 of word 0; signal 33 has bit 32 and so sets bit 0 of word 1. */
    set->__bits[bit / 32] |= 1UL << (bit % 32);
    return 0;
}

static __inline__ int sigdelset(sigset_t *set, int sig)
{
    unsigned int bit = (unsigned int)sig - 1;
    if (bit >= 64) {
        errno = EINVAL;
        return -1;
    }
    /* Clears the one bit and keeps the rest, so removing a signal that is not in the set succeeds
       and changes nothing. */
    set->__bits[bit / 32] &= ~(1UL << (bit % 32));
    return 0;
}

static __inline__ int sigismember(const sigset_t *set, int sig)
{
    unsigned int bit = (unsigned int)sig - 1;
    if (bit >= 64) {
        errno = EINVAL;
        return -1;
    }
    /* Exactly 0 or 1, but a bad number gives -1, which is also true in a plain if test. Signal 40
       is bit 39: word 1 shifted right by 7. */
    return (set->__bits[bit / 32] >> (bit % 32)) & 1;
}

static __inline__ int sigisemptyset(const sigset_t *set)
{
    return (set->__bits[0] | set->__bits[1]) == 0;
}

/* An alternate stack for the handlers installed with SA_ONSTACK. */
typedef struct {
    /* The lowest address of the block, even though the stack grows downward from its other end. */
    void *ss_sp;
    int ss_flags;
    size_t ss_size;
} stack_t;
#define SS_ONSTACK 1
#define SS_DISABLE 2
/* The kernel's signal frame takes at most MINSIGSTKSZ; no function of the
   library has a frame above 1536 bytes, and its deepest chain (printing)
   about 1.5 KiB, so a handler on a SIGSTKSZ stack can call any of them
   (those listed on the differences page as bigger aside). */
#define MINSIGSTKSZ 2048
#define SIGSTKSZ 8192
int sigaltstack(const stack_t *stack, stack_t *old_stack);

int kill(pid_t pid, int sig);
/* kill of the whole process group pgrp; a negative one is EINVAL. */
int killpg(pid_t pgrp, int sig);
int raise(int sig);
int sigaction(int sig, const struct sigaction *action, struct sigaction *old_action);
/* Every set carries all 64 signals, and a set handed back is written
   whole. */
int sigprocmask(int how, const sigset_t *set, sigset_t *old_set);
int sigpending(sigset_t *set);
int sigsuspend(const sigset_t *mask);
/* Waits for one of the signals of set (which the caller keeps blocked)
   and takes it: its number, with its record in info when info is not
   null.  sigtimedwait gives up after timeout with EAGAIN; sigwait
   returns 0 and stores the number, or the error number itself. */
int sigtimedwait(const sigset_t *set, siginfo_t *info, const struct timespec *timeout);
int sigwaitinfo(const sigset_t *set, siginfo_t *info);
int sigwait(const sigset_t *set, int *sig);
sighandler_t signal(int sig, sighandler_t handler);
sighandler_t bsd_signal(int sig, sighandler_t handler);
sighandler_t sysv_signal(int sig, sighandler_t handler);

__TINYRT_END

#endif
