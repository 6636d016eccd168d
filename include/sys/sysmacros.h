/*
 * Device numbers in the kernel's 32-bit form: major in bits 8-19, minor in
 * bits 0-7 and 20-31.
 */
#ifndef __TINYRT_SYS_SYSMACROS_H
#define __TINYRT_SYS_SYSMACROS_H

#define __TINYRT_NEED_dev_t
#include <tinyrt/types.h>

#define major(dev) ((unsigned int)(((unsigned int)(dev) >> 8) & 0xfffU))
#define minor(dev) \
    ((unsigned int)(((unsigned int)(dev) & 0xffU) | (((unsigned int)(dev) >> 12) & 0xfff00U)))
#define makedev(ma, mi) \
    ((dev_t)((((unsigned int)(ma) & 0xfffU) << 8) | ((unsigned int)(mi) & 0xffU) | \
             (((unsigned int)(mi) & 0xfff00U) << 12)))

#endif
