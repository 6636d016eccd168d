/*
 * Shared by every public header: C linkage for C++ programs (and for the
 * library's own C++ code) and the attributes the declarations use.
 */
#ifndef __TINYRT_HEADER_H
#define __TINYRT_HEADER_H

#ifdef __cplusplus
#define __TINYRT_BEGIN extern "C" {
#define __TINYRT_END }
#else
#define __TINYRT_BEGIN
#define __TINYRT_END
#endif

#define __TINYRT_NORETURN __attribute__((__noreturn__))
#define __TINYRT_RETURNS_TWICE __attribute__((__returns_twice__))

#endif
