#ifndef __TINYRT_TIME_H
#define __TINYRT_TIME_H

#define __TINYRT_NEED_NULL
#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_time_t
#define __TINYRT_NEED_clock_t
#define __TINYRT_NEED_struct_timespec
#include <tinyrt/types.h>

__TINYRT_BEGIN

time_t time(time_t *now);
int nanosleep(const struct timespec *request, struct timespec *remaining);

__TINYRT_END

#endif
