/*
 * Maps the variable-argument macros onto the compiler's builtins, which know how arguments are
 * passed.
 */
#ifndef __TINYRT_STDARG_H
#define __TINYRT_STDARG_H

#define __TINYRT_NEED_va_list
#include <tinyrt/types.h>

#define va_start(ap, last) __builtin_va_start(ap, last)
#define va_arg(ap, type) __builtin_va_arg(ap, type)
#define va_copy(dest, src) __builtin_va_copy(dest, src)
#define va_end(ap) __builtin_va_end(ap)

#endif
