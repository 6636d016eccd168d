#ifndef __TINYRT_STDLIB_H
#define __TINYRT_STDLIB_H

#define __TINYRT_NEED_NULL
#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_wchar_t
#include <tinyrt/types.h>

#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1

__TINYRT_BEGIN

/* Ending the process. */
/* Runs the exit handlers, newest first, then ends the process. */
__TINYRT_NORETURN void exit(int status);
__TINYRT_NORETURN void abort(void);

/* Exit handlers. */

/* The heap. */

/* Number parsing. */
/* Base 10, or base (0: "0x" hexadecimal, "0" octal, else decimal) for the
   strto* readers.  No overflow check: the value wraps modulo 2^64 and the
   32-bit readers keep its low half; errno is never set.  *end (when end
   is not null) is where reading stopped, past any white space, sign and
   base prefix even when no digit follows them. */
int atoi(const char *s);
long atol(const char *s);
long long atoll(const char *s);
long strtol(const char *s, char **end, int base);
unsigned long strtoul(const char *s, char **end, int base);
long long strtoll(const char *s, char **end, int base);
unsigned long long strtoull(const char *s, char **end, int base);

/* The environment. */

/* Program execution. */

/* Sorting, searching and random numbers. */

__TINYRT_END

#endif
