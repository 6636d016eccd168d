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
long long atoll(const char *s);
long strtol(const char *s, char **end, int base);
unsigned long strtoul(const char *s, char **end, int base);
long long strtoll(const char *s, char **end, int base);
unsigned long long strtoull(const char *s, char **end, int base);

/* Pseudo-terminals. */
/* A new master, opened read-write and not as the controlling terminal. */
int getpt(void);
int unlockpt(int master);
/* The slave's path, in a static buffer that the next call overwrites. */
char *ptsname(int master);

/* The environment. */

/* Program execution. */

/* Sorting, searching and random numbers. */

__TINYRT_END

#endif
