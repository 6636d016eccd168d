#ifndef __TINYRT_TIME_H
#define __TINYRT_TIME_H

#define __TINYRT_NEED_NULL
#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_time_t
#define __TINYRT_NEED_clock_t
#define __TINYRT_NEED_clockid_t
#define __TINYRT_NEED_struct_timespec
#include <tinyrt/types.h>

/* The kernel's clocks. */
#define CLOCK_REALTIME 0
#define CLOCK_MONOTONIC 1
#define CLOCK_PROCESS_CPUTIME_ID 2
#define CLOCK_THREAD_CPUTIME_ID 3
#define CLOCK_MONOTONIC_RAW 4
#define CLOCK_REALTIME_COARSE 5
#define CLOCK_MONOTONIC_COARSE 6
#define CLOCK_BOOTTIME 7

__TINYRT_BEGIN

time_t time(time_t *now);
int clock_gettime(clockid_t clock, struct timespec *now);
int nanosleep(const struct timespec *request, struct timespec *remaining);

__TINYRT_END

#endif
