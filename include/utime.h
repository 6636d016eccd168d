/*
 * Declares the POSIX call that stamps a file's access and modification times, in whole seconds.
 */
#ifndef __TINYRT_UTIME_H
#define __TINYRT_UTIME_H

#define __TINYRT_NEED_time_t
#include <tinyrt/types.h>

struct utimbuf {
    time_t actime;
    time_t modtime;
};

__TINYRT_BEGIN

int utime(const char *path, const struct utimbuf *times);

__TINYRT_END

#endif
