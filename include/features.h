/* Included by programs written for other libraries, where it selects
   interfaces by the feature macros.  Here every header offers what the
   library has whatever they say, so it holds only the compiler test
   those programs use. */
#ifndef __TINYRT_FEATURES_H
#define __TINYRT_FEATURES_H

#include <tinyrt/header.h>

/* True when the compiler is gcc major.minor or later. */
#if defined(__GNUC__) && defined(__GNUC_MINOR__)
#define __GNUC_PREREQ(major, minor) ((__GNUC__ << 16) + __GNUC_MINOR__ >= ((major) << 16) + (minor))
#else
#define __GNUC_PREREQ(major, minor) 0
#endif

#endif
