#ifndef __TINYRT_SYS_RESOURCE_H
#define __TINYRT_SYS_RESOURCE_H

#define __TINYRT_NEED_id_t
#define __TINYRT_NEED_struct_timeval
#include <tinyrt/types.h>

#define PRIO_MIN (-20)
#define PRIO_MAX 20
#define PRIO_PROCESS 0
#define PRIO_PGRP 1
#define PRIO_USER 2

#define RUSAGE_SELF 0
#define RUSAGE_CHILDREN (-1)

struct rusage {
    struct timeval ru_utime;
    struct timeval ru_stime;
    long ru_maxrss;
    long ru_ixrss;
    long ru_idrss;
    long ru_isrss;
    long ru_minflt;
    long ru_majflt;
    long ru_nswap;
    long ru_inblock;
    long ru_oublock;
    long ru_msgsnd;
    long ru_msgrcv;
    long ru_nsignals;
    long ru_nvcsw;
    long ru_nivcsw;
};

__TINYRT_BEGIN

/* The nice value, -20 to 19; -1 is also a valid result, so a caller
   clears errno first to tell failure from it. */
int getpriority(int which, id_t who);
int setpriority(int which, id_t who, int priority);

__TINYRT_END

#endif
