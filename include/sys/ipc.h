/*
 * System V interprocess communication: the keys and permission record
 * that message queues (sys/msg.h), semaphore sets (sys/sem.h) and shared
 * memory segments (sys/shm.h) share.  The records are the kernel's own
 * 64-bit-id forms for 32-bit PowerPC, passed through unchanged.
 */
#ifndef __TINYRT_SYS_IPC_H
#define __TINYRT_SYS_IPC_H

#define __TINYRT_NEED_key_t
#define __TINYRT_NEED_uid_t
#define __TINYRT_NEED_gid_t
#define __TINYRT_NEED_mode_t
#define __TINYRT_NEED_pid_t
#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_time_t
#include <tinyrt/types.h>

#define IPC_PRIVATE ((key_t)0)

/* The get calls' flags, above the nine permission bits. */
#define IPC_CREAT 01000
#define IPC_EXCL 02000
#define IPC_NOWAIT 04000

/* The control calls' commands. */
#define IPC_RMID 0
#define IPC_SET 1
#define IPC_STAT 2
#define IPC_INFO 3

struct ipc_perm {
    key_t __key;
    uid_t uid;
    gid_t gid;
    uid_t cuid;
    gid_t cgid;
    mode_t mode;
    unsigned int __seq;
    unsigned int __pad1;
    __extension__ unsigned long long __unused1;
    __extension__ unsigned long long __unused2;
};
#define __ipc_perm_key __key
#define __ipc_perm_seq __seq

__TINYRT_BEGIN

/* A key from a file's inode and device and the low 8 bits of id, as
   every System V library makes it. */
key_t ftok(const char *path, int id);

__TINYRT_END

#endif
