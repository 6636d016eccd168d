/* System V shared memory segments. */
#ifndef __TINYRT_SYS_SHM_H
#define __TINYRT_SYS_SHM_H

#include <sys/ipc.h>

#define SHM_R 0400
#define SHM_W 0200
#define SHM_RDONLY 010000
#define SHM_RND 020000
#define SHM_REMAP 040000
#define SHM_EXEC 0100000
#define SHM_LOCK 11
#define SHM_UNLOCK 12
#define SHM_STAT 13
#define SHM_INFO 14
#define SHM_STAT_ANY 15
#define SHM_HUGETLB 04000
#define SHM_NORESERVE 010000
/* The boundary SHM_RND rounds an address down to. */
#define SHMLBA 4096

typedef unsigned long shmatt_t;

/* The kernel's record: each time as a high and a low word. */
struct shmid_ds {
    struct ipc_perm shm_perm;
    unsigned long __shm_atime_high;
    time_t shm_atime;
    unsigned long __shm_dtime_high;
    time_t shm_dtime;
    unsigned long __shm_ctime_high;
    time_t shm_ctime;
    unsigned long __unused4;
    size_t shm_segsz;
    pid_t shm_cpid;
    pid_t shm_lpid;
    shmatt_t shm_nattch;
    unsigned long __unused[2];
};

struct shminfo {
    unsigned long shmmax;
    unsigned long shmmin;
    unsigned long shmmni;
    unsigned long shmseg;
    unsigned long shmall;
    unsigned long __unused[4];
};

struct shm_info {
    int used_ids;
    unsigned long shm_tot;
    unsigned long shm_rss;
    unsigned long shm_swp;
    unsigned long swap_attempts;
    unsigned long swap_successes;
};

__TINYRT_BEGIN

int shmget(key_t key, size_t size, int flags);
int shmctl(int id, int command, struct shmid_ds *record);
/* The segment's address, or (void *)-1 with errno. */
void *shmat(int id, const void *address, int flags);
int shmdt(const void *address);

__TINYRT_END

#endif
