/*
 * Supplies the basic size, pointer-difference and offset names, taken from the compiler's own
 * definitions.
 */
#ifndef __TINYRT_STDDEF_H
#define __TINYRT_STDDEF_H

#define __TINYRT_NEED_NULL
#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_wchar_t
#include <tinyrt/types.h>

typedef __PTRDIFF_TYPE__ ptrdiff_t;

#if (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L) || \
    (defined(__cplusplus) && __cplusplus >= 201103L)
/* The explicit alignments make the type as strict as __alignof__ reports for both members. */
typedef struct {
    long long __ll __attribute__((__aligned__(__alignof__(long long))));
    long double __ld __attribute__((__aligned__(__alignof__(long double))));
} max_align_t;
#endif

#define offsetof(type, member) __builtin_offsetof(type, member)

#endif
