#ifndef __TINYRT_SCHED_H
#define __TINYRT_SCHED_H

#define __TINYRT_NEED_pid_t
#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_struct_timespec
#include <tinyrt/types.h>

#define SCHED_OTHER 0
#define SCHED_NORMAL SCHED_OTHER
#define SCHED_FIFO 1
#define SCHED_RR 2
#define SCHED_BATCH 3
#define SCHED_IDLE 5
#define SCHED_DEADLINE 6
#define SCHED_RESET_ON_FORK 0x40000000

struct sched_param {
    int sched_priority;
};

/* A set of processors, 1024 of them, one bit each. */
#define CPU_SETSIZE 1024
typedef struct {
    unsigned long __bits[CPU_SETSIZE / 32];
} cpu_set_t;

#define __CPU_WORD(cpu) ((cpu) / 32)
#define __CPU_BIT(cpu) (1UL << ((cpu) % 32))
#define CPU_SET_S(cpu, size, set) \
    ((size_t)(cpu) / 8 < (size) ? ((set)->__bits[__CPU_WORD((size_t)(cpu))] |= __CPU_BIT((size_t)(cpu))) : 0)
#define CPU_CLR_S(cpu, size, set) \
    ((size_t)(cpu) / 8 < (size) ? ((set)->__bits[__CPU_WORD((size_t)(cpu))] &= ~__CPU_BIT((size_t)(cpu))) : 0)
#define CPU_ISSET_S(cpu, size, set) \
    ((size_t)(cpu) / 8 < (size) ? ((set)->__bits[__CPU_WORD((size_t)(cpu))] & __CPU_BIT((size_t)(cpu))) != 0 : 0)
#define CPU_ZERO_S(size, set) __builtin_memset((set), 0, (size))
#define CPU_COUNT_S(size, set) __sched_cpucount((size), (set))
#define CPU_SET(cpu, set) CPU_SET_S(cpu, sizeof(cpu_set_t), set)
#define CPU_CLR(cpu, set) CPU_CLR_S(cpu, sizeof(cpu_set_t), set)
#define CPU_ISSET(cpu, set) CPU_ISSET_S(cpu, sizeof(cpu_set_t), set)
#define CPU_ZERO(set) CPU_ZERO_S(sizeof(cpu_set_t), set)
#define CPU_COUNT(set) CPU_COUNT_S(sizeof(cpu_set_t), set)
#define CPU_ALLOC_SIZE(count) ((((size_t)(count) + 31) / 32) * 4)
#define CPU_EQUAL_S(size, a, b) (__builtin_memcmp((a), (b), (size)) == 0)
#define CPU_EQUAL(a, b) CPU_EQUAL_S(sizeof(cpu_set_t), a, b)

#define CSIGNAL 0x000000ffUL
#define CLONE_NEWTIME 0x00000080UL
#define CLONE_VM 0x00000100UL
#define CLONE_FS 0x00000200UL
#define CLONE_FILES 0x00000400UL
#define CLONE_SIGHAND 0x00000800UL
#define CLONE_PIDFD 0x00001000UL
#define CLONE_PTRACE 0x00002000UL
#define CLONE_VFORK 0x00004000UL
#define CLONE_PARENT 0x00008000UL
#define CLONE_THREAD 0x00010000UL
#define CLONE_NEWNS 0x00020000UL
#define CLONE_SYSVSEM 0x00040000UL
#define CLONE_SETTLS 0x00080000UL
#define CLONE_PARENT_SETTID 0x00100000UL
#define CLONE_CHILD_CLEARTID 0x00200000UL
#define CLONE_DETACHED 0x00400000UL
#define CLONE_UNTRACED 0x00800000UL
#define CLONE_CHILD_SETTID 0x01000000UL
#define CLONE_NEWCGROUP 0x02000000UL
#define CLONE_NEWUTS 0x04000000UL
#define CLONE_NEWIPC 0x08000000UL
#define CLONE_NEWUSER 0x10000000UL
#define CLONE_NEWPID 0x20000000UL
#define CLONE_NEWNET 0x40000000UL
#define CLONE_IO 0x80000000UL

__TINYRT_BEGIN

/*
 * The kernel's own call, in PowerPC's argument order.  With a new stack
 * the child returns from clone running on that stack, so it must not
 * return further than the function that called clone: a program that
 * wants the child to run a function switches to it itself.  With a null
 * stack the child goes on like a fork child.
 */
int clone(unsigned long flags, void *stack, int *parent_tid, void *tls, int *child_tid);
int sched_setscheduler(pid_t pid, int policy, const struct sched_param *param);
int sched_getscheduler(pid_t pid);
int sched_setparam(pid_t pid, const struct sched_param *param);
int sched_getparam(pid_t pid, struct sched_param *param);
int sched_get_priority_max(int policy);
int sched_get_priority_min(int policy);
int sched_yield(void);
/* The processors a process may run on.  sched_getaffinity returns 0 and
   clears the bytes of the set beyond those the kernel filled. */
int sched_getaffinity(pid_t pid, size_t size, cpu_set_t *set);
int sched_setaffinity(pid_t pid, size_t size, const cpu_set_t *set);
/* The count of processors in a set of size bytes. */
int __sched_cpucount(size_t size, const cpu_set_t *set);
/* Moves the calling process into new namespaces (CLONE_NEW*) or gives it
   its own copy of what it shares (CLONE_FILES, CLONE_FS). */
int unshare(int flags);

__TINYRT_END

#endif
