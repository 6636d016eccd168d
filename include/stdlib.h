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

/* Files of new names: the template's last six characters, "XXXXXX", are
   replaced by random letters and digits (from getrandom) until a name is
   free, and the file (mode 0600) or folder (0700) is made under it with
   O_EXCL, so that no name already there is ever taken over.  EINVAL when
   the template does not end in "XXXXXX". */
int mkstemp(char *template_name);
int mkostemp(char *template_name, int flags);
char *mkdtemp(char *template_name);
/* The absolute path with no ".", "..", repeated slashes or symbolic links
   in it, found by walking the path and reading each link (no /proc); into
   resolved (PATH_MAX bytes), or a new heap block when resolved is null. */
char *realpath(const char *path, char *resolved);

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
