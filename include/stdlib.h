#ifndef __TINYRT_STDLIB_H
#define __TINYRT_STDLIB_H

#define __TINYRT_NEED_NULL
#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_wchar_t
#include <tinyrt/types.h>

#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1

/* One fixed single-byte character set: a character is one byte. */
#define MB_CUR_MAX ((size_t)1)

typedef struct {
    int quot;
    int rem;
} div_t;
typedef struct {
    long quot;
    long rem;
} ldiv_t;
__extension__ typedef struct {
    long long quot;
    long long rem;
} lldiv_t;

__TINYRT_BEGIN

/* Ending the process. */
/* Runs the exit handlers, newest first, then ends the process. */
__TINYRT_NORETURN void exit(int status);
/* Ends the process at once, running no exit handler: _exit. */
__TINYRT_NORETURN void _Exit(int status);
__TINYRT_NORETURN void abort(void);

/* Exit handlers. */
/* exit calls them newest first, each with the status and its argument
   (null for atexit's).  0 when registered, -1 when no memory was left for
   the record.  A function registered twice runs twice. */
int atexit(void (*function)(void));
int on_exit(void (*function)(int status, void *argument), void *argument);

/* The heap. */
/* Blocks are 16-byte aligned.  A size of 0 gives a null pointer; realloc
   with a size of 0 frees the block. */
void *malloc(size_t size);
void free(void *pointer);
void *realloc(void *pointer, size_t size);
void *calloc(size_t count, size_t size);

/* Number parsing. */
/* Base 10, or base (0: "0x" hexadecimal, "0" octal, else decimal) for the
   strto* readers.  No overflow check: the value wraps modulo 2^64 and the
   32-bit readers keep its low half; errno is never set.  *end (when end
   is not null) is where reading stopped, past any white space, sign and
   base prefix even when no digit follows them. */
int atoi(const char *s);
long atol(const char *s);
__extension__ long long atoll(const char *s);
long strtol(const char *s, char **end, int base);
unsigned long strtoul(const char *s, char **end, int base);
__extension__ long long strtoll(const char *s, char **end, int base);
__extension__ unsigned long long strtoull(const char *s, char **end, int base);

/* Integer arithmetic.  The quotient is truncated toward zero; the
   remainder has the sign of the numerator. */
int abs(int n);
long labs(long n);
__extension__ long long llabs(long long n);
div_t div(int numerator, int denominator);
ldiv_t ldiv(long numerator, long denominator);
__extension__ lldiv_t lldiv(long long numerator, long long denominator);

/* The environment. */

/* Program execution. */

/* Sorting, searching and random numbers. */

__TINYRT_END

#endif
