#ifndef __TINYRT_STRING_H
#define __TINYRT_STRING_H

#define __TINYRT_NEED_NULL
#define __TINYRT_NEED_size_t
#include <tinyrt/types.h>
#include <strings.h>

__TINYRT_BEGIN

/* Memory blocks. */
/* Bytes are compared and searched as unsigned char; a comparison's result
   is the difference of the first differing pair. */
void *memcpy(void *dst, const void *src, size_t n);
void *memmove(void *dst, const void *src, size_t n);
void *memset(void *s, int c, size_t n);
int memcmp(const void *a, const void *b, size_t n);
void *memchr(const void *s, int c, size_t n);
void *memrchr(const void *s, int c, size_t n);
/* Copies up to and including the first byte c; returns the address after
   it in dst, or null when none of the n bytes was c. */
void *memccpy(void *dst, const void *src, int c, size_t n);
/* Null for an empty needle. */
void *memmem(const void *haystack, size_t haystack_length, const void *needle,
             size_t needle_length);

/* Copies and a search that return where they ended: stpcpy the
   terminator it wrote, stpncpy the first zero it wrote (dst + n when
   none), mempcpy dst + n, strchrnul the terminator when c is absent. */
char *stpcpy(char *dst, const char *src);
char *stpncpy(char *dst, const char *src, size_t n);
void *mempcpy(void *dst, const void *src, size_t n);
char *strchrnul(const char *s, int c);

/* Strings. */
/* Bytes are compared and searched as unsigned char, as for the blocks. */
size_t strlen(const char *s);
/* Examines no byte at or beyond s[max]. */
size_t strnlen(const char *s, size_t max);
char *strcpy(char *dst, const char *src);
/* Zeros fill the rest of the n bytes; no terminator when src has n or more. */
char *strncpy(char *dst, const char *src, size_t n);
char *strcat(char *dst, const char *src);
/* Appends at most n bytes, then always a terminator. */
char *strncat(char *dst, const char *src, size_t n);
/* Both store at most size bytes, terminated when size is not 0, and return
   the length they tried to create: size or more when cut short. */
size_t strlcpy(char *dst, const char *src, size_t size);
size_t strlcat(char *dst, const char *src, size_t size);
/* Heap copies, null when no memory is left; strndup examines at most n
   bytes of s and always terminates its copy. */
char *strdup(const char *s);
char *strndup(const char *s, size_t n);
int strcmp(const char *a, const char *b);
int strncmp(const char *a, const char *b, size_t n);
/* The terminator is part of the string: strchr(s, 0) is its address. */
char *strchr(const char *s, int c);
char *strrchr(const char *s, int c);
char *strstr(const char *haystack, const char *needle);
/* strstr with upper and lower case equal. */
char *strcasestr(const char *haystack, const char *needle);
/* The C locale collates by byte value: strcoll is strcmp, and strxfrm
   copies src when it fits in n bytes; both give src's length. */
int strcoll(const char *a, const char *b);
size_t strxfrm(char *dst, const char *src, size_t n);
/* strcmp, but where the strings first differ digit runs compare by value
   ("a9" before "a10"); a run with leading zeros is a fraction, before the
   runs without ("000" < "00" < "01" < "010" < "09" < "0" < "1" < "9" < "10"). */
int strverscmp(const char *a, const char *b);
size_t strspn(const char *s, const char *set);
size_t strcspn(const char *s, const char *set);
char *strpbrk(const char *s, const char *set);
/* Every delimiter ends a token, so empty tokens are returned. */
char *strsep(char **sp, const char *delim);
/* Skips empty tokens; one scan at a time for the whole process. */
char *strtok(char *s, const char *delim);
/* strtok with the place kept in *cursor, so scans may interleave. */
char *strtok_r(char *s, const char *delim, char **cursor);

/* Error and signal texts. */
/* Indexed by number; a null entry has no text of its own. */
extern const char *const sys_errlist[];
extern const int sys_nerr;
extern const char *const sys_siglist[];
/* Signal names without their SIG prefix: "HUP" for 1. */
extern const char *const signal_abbrev_table[];
/* Never null; a number without a text gives "error N" ("Signal N",
   "Real-time signal N") in a buffer that the next such call reuses. */
char *strerror(int errnum);
char *strsignal(int sig);

__TINYRT_END

#endif
