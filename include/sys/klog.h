#ifndef __TINYRT_SYS_KLOG_H
#define __TINYRT_SYS_KLOG_H

#include <tinyrt/header.h>

__TINYRT_BEGIN

/* The kernel log control call.  The action numbers (0 close to 10 buffer
   size) are the kernel's; the header names none of them, so that a
   program may name them itself, in an enum or as macros. */
int klogctl(int action, char *buffer, int length);

__TINYRT_END

#endif
