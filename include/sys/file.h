/*
 * Declares flock and its operations; LOCK_NB is or-ed onto another.
 */
#ifndef __TINYRT_SYS_FILE_H
#define __TINYRT_SYS_FILE_H

#include <tinyrt/header.h>

#define LOCK_SH 1
#define LOCK_EX 2
#define LOCK_NB 4
#define LOCK_UN 8

__TINYRT_BEGIN

int flock(int fd, int operation);

__TINYRT_END

#endif
