/*
 * The login record of utmp.h and utmpx.h, the one layout of the files
 * /var/run/utmp and /var/log/wtmp on 32-bit PowerPC Linux: 384 bytes.
 * Included with __TINYRT_LOGIN_RECORD set to the record's tag.
 */
#ifndef __TINYRT_LOGIN_RECORD_COMMON
#define __TINYRT_LOGIN_RECORD_COMMON

#define __TINYRT_NEED_pid_t
#define __TINYRT_NEED_struct_timeval
#include <tinyrt/types.h>

#define __UT_LINESIZE 32
#define __UT_NAMESIZE 32
#define __UT_HOSTSIZE 256

/* ut_type */
#define EMPTY 0
#define RUN_LVL 1
#define BOOT_TIME 2
#define NEW_TIME 3
#define OLD_TIME 4
#define INIT_PROCESS 5
#define LOGIN_PROCESS 6
#define USER_PROCESS 7
#define DEAD_PROCESS 8
#define ACCOUNTING 9

/* The status of a DEAD_PROCESS. */
struct exit_status {
    short e_termination;
    short e_exit;
};

#endif

#ifdef __TINYRT_LOGIN_RECORD
struct __TINYRT_LOGIN_RECORD {
    short ut_type;
    pid_t ut_pid;
    char ut_line[__UT_LINESIZE];  /* the terminal, without "/dev/" */
    char ut_id[4];                /* the terminal's suffix, or init's id */
    char ut_user[__UT_NAMESIZE];
    char ut_host[__UT_HOSTSIZE];
    struct exit_status ut_exit;
    long ut_session;
    struct timeval ut_tv;
    int ut_addr_v6[4];            /* the remote host's address */
    char __unused[20];
};
#undef __TINYRT_LOGIN_RECORD
#endif
