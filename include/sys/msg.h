/* System V message queues. */
#ifndef __TINYRT_SYS_MSG_H
#define __TINYRT_SYS_MSG_H

#include <sys/ipc.h>
#define __TINYRT_NEED_ssize_t
#include <tinyrt/types.h>

typedef unsigned long msgqnum_t;
typedef unsigned long msglen_t;

#define MSG_STAT 11
#define MSG_INFO 12
#define MSG_STAT_ANY 13
#define MSG_NOERROR 010000
#define MSG_EXCEPT 020000
#define MSG_COPY 040000

/* The kernel's record: each time as a high and a low word. */
struct msqid_ds {
    struct ipc_perm msg_perm;
    unsigned long __msg_stime_high;
    time_t msg_stime;
    unsigned long __msg_rtime_high;
    time_t msg_rtime;
    unsigned long __msg_ctime_high;
    time_t msg_ctime;
    unsigned long __msg_cbytes;
    msgqnum_t msg_qnum;
    msglen_t msg_qbytes;
    pid_t msg_lspid;
    pid_t msg_lrpid;
    unsigned long __unused[2];
};
#define msg_cbytes __msg_cbytes

struct msginfo {
    int msgpool;
    int msgmap;
    int msgmax;
    int msgmnb;
    int msgmni;
    int msgssz;
    int msgtql;
    unsigned short msgseg;
};

__TINYRT_BEGIN

int msgget(key_t key, int flags);
int msgctl(int id, int command, struct msqid_ds *record);
/* message points at a long type (above 0), then size bytes of text. */
int msgsnd(int id, const void *message, size_t size, int flags);
ssize_t msgrcv(int id, void *message, size_t size, long type, int flags);

__TINYRT_END

#endif
