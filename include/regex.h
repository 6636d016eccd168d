/*
 * POSIX regular expressions: basic and extended, in the one fixed
 * character set of the library.  Matching is leftmost-longest with POSIX
 * subexpression rules, and runs in time proportional to the pattern's size
 * times the subject's length for every pattern without back-references.
 */
#ifndef __TINYRT_REGEX_H
#define __TINYRT_REGEX_H

#include <tinyrt/header.h>
#define __TINYRT_NEED_size_t
#include <tinyrt/types.h>

typedef int regoff_t;

typedef struct {
	size_t re_nsub;	     /* the number of parenthesised subexpressions */
	void *__re_program;  /* the compiled program: one heap block */
} regex_t;

typedef struct {
	regoff_t rm_so;	     /* offset of the first byte, or -1 */
	regoff_t rm_eo;	     /* offset just past the last byte, or -1 */
} regmatch_t;

/* regcomp flags */
#define REG_EXTENDED 1
#define REG_ICASE 2
#define REG_NEWLINE 4
#define REG_NOSUB 8

/* regexec flags */
#define REG_NOTBOL 1
#define REG_NOTEOL 2

/* Results: 0 for success, else one of these. */
#define REG_NOMATCH 1
#define REG_BADPAT 2
#define REG_ECOLLATE 3
#define REG_ECTYPE 4
#define REG_EESCAPE 5
#define REG_ESUBREG 6
#define REG_EBRACK 7
#define REG_EPAREN 8
#define REG_EBRACE 9
#define REG_BADBR 10
#define REG_ERANGE 11
#define REG_ESPACE 12
#define REG_BADRPT 13

__TINYRT_BEGIN

int regcomp(regex_t *__preg, const char *__pattern, int __cflags);
int regexec(const regex_t *__preg, const char *__string, size_t __nmatch,
	    regmatch_t *__pmatch, int __eflags);
size_t regerror(int __errcode, const regex_t *__preg, char *__errbuf, size_t __errbuf_size);
void regfree(regex_t *__preg);

__TINYRT_END

#endif
