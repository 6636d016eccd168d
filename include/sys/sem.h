/* System V semaphore sets. */
#ifndef __TINYRT_SYS_SEM_H
#define __TINYRT_SYS_SEM_H

#include <sys/ipc.h>
#define __TINYRT_NEED_struct_timespec
#include <tinyrt/types.h>

#define SEM_UNDO 0x1000

/* semctl's commands beside IPC_*. */
#define GETPID 11
#define GETVAL 12
#define GETALL 13
#define GETNCNT 14
#define GETZCNT 15
#define SETVAL 16
#define SETALL 17
#define SEM_STAT 18
#define SEM_INFO 19
#define SEM_STAT_ANY 20

/* The kernel's record: each time as a high and a low word. */
struct semid_ds {
    struct ipc_perm sem_perm;
    unsigned long __sem_otime_high;
    time_t sem_otime;
    unsigned long __sem_ctime_high;
    time_t sem_ctime;
    unsigned long sem_nsems;
    unsigned long __unused[2];
};

struct sembuf {
    unsigned short sem_num;
    short sem_op;
    short sem_flg;
};

/* semctl's fourth argument, which the program defines itself (POSIX
   leaves it to the program):
   union semun { int val; struct semid_ds *buf; unsigned short *array;
                 struct seminfo *__buf; }; */
struct seminfo {
    int semmap;
    int semmni;
    int semmns;
    int semmnu;
    int semmsl;
    int semopm;
    int semume;
    int semusz;
    int semvmx;
    int semaem;
};

__TINYRT_BEGIN

int semget(key_t key, int count, int flags);
int semctl(int id, int number, int command, ...);
int semop(int id, struct sembuf *operations, size_t count);
/* semop with a time-out: EAGAIN once it has passed. */
int semtimedop(int id, struct sembuf *operations, size_t count, const struct timespec *timeout);

__TINYRT_END

#endif
