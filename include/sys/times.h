#ifndef __TINYRT_SYS_TIMES_H
#define __TINYRT_SYS_TIMES_H

#define __TINYRT_NEED_clock_t
#include <tinyrt/types.h>

/* In clock ticks of the kernel's user clock, 100 a second. */
/* The kernel's linux/times.h holds this same record: whichever of the
   two comes first defines it. */
#ifndef _LINUX_TIMES_H
#define _LINUX_TIMES_H
struct tms {
    clock_t tms_utime;
    clock_t tms_stime;
    clock_t tms_cutime;
    clock_t tms_cstime;
};
#endif

__TINYRT_BEGIN

clock_t times(struct tms *usage);

__TINYRT_END

#endif
