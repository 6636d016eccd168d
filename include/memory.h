/* The old name of the memory block routines' header. */
#ifndef __TINYRT_MEMORY_H
#define __TINYRT_MEMORY_H

#include <string.h>

#endif
