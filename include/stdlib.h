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

/* Files of new names: the template's last six characters, "XXXXXX", are
   replaced by random letters and digits (from getrandom) until a name is
   free, and the file (mode 0600) or folder (0700) is made under it with
   O_EXCL, so that no name already there is ever taken over.  EINVAL when
   the template does not end in "XXXXXX". */
int mkstemp(char *template_name);
int mkostemp(char *template_name, int flags);
char *mkdtemp(char *template_name);
/* Only a name that is free now (lstat finds nothing there), put into the
   template, which is returned; "" when none was found (errno EINVAL or
   EEXIST).  Another process can take the name before it is used: prefer
   mkstemp. */
char *mktemp(char *template_name);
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
__extension__ long long atoll(const char *s);
long strtol(const char *s, char **end, int base);
unsigned long strtoul(const char *s, char **end, int base);
__extension__ long long strtoll(const char *s, char **end, int base);
__extension__ unsigned long long strtoull(const char *s, char **end, int base);
/* The value nearest to the text (ties to even): decimal or "0x"
   hexadecimal, with an exponent (e or p), or "inf", "infinity", "nan",
   "nan(chars)", any case, after white space and a sign.  ERANGE on
   overflow (an infinity) and when an inexact result is below the least
   normal value.  strtold's long double holds the nearest double (its low
   part is 0).  atof is strtod without the end. */
double atof(const char *s);
double strtod(const char *s, char **end);
float strtof(const char *s, char **end);
long double strtold(const char *s, char **end);

/* Multibyte characters: each is one byte, and its wide character is the
   byte's value (see wchar.h).  No shift states: mblen, mbtowc and wctomb
   of a null pointer give 0.  A wide character above 255 has no byte:
   EILSEQ. */
int mblen(const char *s, size_t n);
int mbtowc(wchar_t *wc, const char *s, size_t n);
int wctomb(char *s, wchar_t wc);
size_t mbstowcs(wchar_t *dst, const char *src, size_t n);
size_t wcstombs(char *dst, const wchar_t *src, size_t n);

/* Pseudo-terminals. */
/* A new master, opened read-write and not as the controlling terminal. */
int getpt(void);
int unlockpt(int master);
/* The slave's path, in a static buffer that the next call overwrites. */
char *ptsname(int master);
/* A new master opened with flags (O_RDWR, O_NOCTTY). */
int posix_openpt(int flags);
/* Checks that master is one: the slave needs no granting here. */
int grantpt(int master);
/* ptsname into the caller's buffer: 0, or the error number (ERANGE,
   ENOTTY), which is also left in errno. */
int ptsname_r(int master, char *buffer, size_t size);

/* Integer arithmetic.  The quotient is truncated toward zero; the
   remainder has the sign of the numerator. */
int abs(int n);
long labs(long n);
__extension__ long long llabs(long long n);
div_t div(int numerator, int denominator);
ldiv_t ldiv(long numerator, long denominator);
__extension__ lldiv_t lldiv(long long numerator, long long denominator);

/* The environment. */
/* Lookups and removals act on the first entry of a name.  setenv and
   putenv install heap copies, which are never freed: a pointer getenv
   returned stays valid after its entry is replaced or removed.  -1 with
   EINVAL for a name that is empty or holds '=' (putenv: a string
   without '='). */
char *getenv(const char *name);
int setenv(const char *name, const char *value, int overwrite);
int putenv(char *string);
int unsetenv(const char *name);
int clearenv(void);

/* Program execution. */
/* /bin/sh -c command, waited for, with SIGINT and SIGQUIT ignored and
   SIGCHLD blocked meanwhile.  The wait status (127 as the exit code when
   the shell did not start), or -1 when no child was made or the wait
   failed. */
int system(const char *command);

/* Sorting, searching and random numbers. */
/* A comb sort: in place, not stable. */
void qsort(void *base, size_t nmemb, size_t size, int (*compar)(const void *, const void *));
/* compar(key, element). */
void *bsearch(const void *key, const void *base, size_t nmemb, size_t size,
              int (*compar)(const void *, const void *));
/* rand in [0, RAND_MAX], random in [0, 2^31): one generator, the additive
   one of random(3) (its sequences for a seed are those of the BSD and GNU
   libraries), 1 its seed until srand or srandom.  initstate gives it a
   state buffer of 8 to 256 bytes (more bytes, a longer period; below 32
   the plain linear generator), 4-byte aligned, and returns the one
   before; setstate goes back to such a buffer. */
#define RAND_MAX 2147483647
int rand(void);
void srand(unsigned seed);
long random(void);
void srandom(unsigned seed);
char *initstate(unsigned seed, char *state, size_t size);
char *setstate(char *state);

/* The 48-bit generator: lrand48 and nrand48 in [0, 2^31), mrand48 and
   jrand48 in [-2^31, 2^31).  lrand48 and mrand48 draw from the library's
   state (0 until seeded), nrand48 and jrand48 from the caller's. */
long lrand48(void);
long mrand48(void);
long nrand48(unsigned short xsubi[3]);
long jrand48(unsigned short xsubi[3]);
void srand48(long seedval);
/* The state before the call, in a copy the next call overwrites. */
unsigned short *seed48(unsigned short seed16v[3]);

__TINYRT_END

#endif
