/*
 * Shell wildcards: "*", "?", bracket sets ("!" or "^" negates, x-y ranges,
 * [:alpha:] and the other classes, [.c.] and [=c=] of one character) and
 * backslash escapes.  Bytes compare as unsigned.  A "[" that no "]" closes
 * is an ordinary character; a class name the library does not know, or a
 * backslash that ends the pattern, matches nothing.
 */
#ifndef __TINYRT_FNMATCH_H
#define __TINYRT_FNMATCH_H

#include <tinyrt/header.h>

/* A "/" is matched only by a "/" of the pattern (escaped or not). */
#define FNM_PATHNAME 1
#define FNM_FILE_NAME FNM_PATHNAME
/* A backslash is an ordinary character. */
#define FNM_NOESCAPE 2
/* A "." that starts the string, or with FNM_PATHNAME follows a "/", is
   matched only by a "." of the pattern (escaped or not). */
#define FNM_PERIOD 4
/* The pattern may match the string up to a "/" and leave the rest. */
#define FNM_LEADING_DIR 8
/* Upper and lower case compare equal (the classes themselves do not fold). */
#define FNM_CASEFOLD 16
#define FNM_IGNORECASE FNM_CASEFOLD

#define FNM_NOMATCH 1

__TINYRT_BEGIN

/* 0 when the whole string matches the whole pattern, else FNM_NOMATCH. */
int fnmatch(const char *pattern, const char *string, int flags);

__TINYRT_END

#endif
