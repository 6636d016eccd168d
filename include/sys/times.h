#ifndef __TINYRT_SYS_TIMES_H
#define __TINYRT_SYS_TIMES_H

#define __TINYRT_NEED_clock_t
#include <tinyrt/types.h>

/* In clock ticks of the kernel's user clock, 100 a second. */
struct tms {
    clock_t tms_utime;
    clock_t tms_stime;
    clock_t tms_cutime;
    clock_t tms_cstime;
};

__TINYRT_BEGIN

clock_t times(struct tms *usage);

__TINYRT_END

#endif
