/*
 * assert(e): when e is false, print "Assertion e failed, file F, line N"
 * on standard output and end the process with abort.  With NDEBUG defined
 * before this header is included, assert evaluates nothing.  The header
 * may be included again with NDEBUG changed.
 */
#ifndef __TINYRT_ASSERT_H
#define __TINYRT_ASSERT_H

#include <tinyrt/header.h>

__TINYRT_BEGIN
__TINYRT_NORETURN void report_failed_assertion(const char *expression, const char *file,
                                               unsigned int line);
__TINYRT_END

#if !defined(__cplusplus) && defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L && \
    !defined(static_assert)
#define static_assert _Static_assert
#endif

#endif

#undef assert
#ifdef NDEBUG
#define assert(e) ((void)0)
#else
#define assert(e) ((e) ? (void)0 : report_failed_assertion(#e, __FILE__, __LINE__))
#endif
