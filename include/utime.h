#ifndef __TINYRT_UTIME_H
#define __TINYRT_UTIME_H

#define __TINYRT_NEED_time_t
#include <tinyrt/types.h>

/* The kernel's linux/utime.h holds this same record: whichever of the
   two comes first defines it. */
#ifndef _LINUX_UTIME_H
#define _LINUX_UTIME_H
struct utimbuf {
    time_t actime;
    time_t modtime;
};
#endif

__TINYRT_BEGIN

int utime(const char *path, const struct utimbuf *times);

__TINYRT_END

#endif
