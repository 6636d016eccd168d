/*
 * Shell wildcards: "*", "?", bracket sets ("!" negates, x-y ranges) and
 * backslash escapes.  Bytes compare as unsigned; no case folding, no
 * character classes.  A malformed pattern does not match.
 */
#ifndef __TINYRT_FNMATCH_H
#define __TINYRT_FNMATCH_H

#include <tinyrt/header.h>

/* A "/" is matched only by a literal "/". */
#define FNM_PATHNAME 1
/* A backslash is an ordinary character. */
#define FNM_NOESCAPE 2
/* A "." that starts the string is matched only by a literal "."; so is
   one that follows nothing but periods and (with FNM_PATHNAME) slashes.  A
   "." after a later "/" is not protected. */
#define FNM_PERIOD 4

#define FNM_NOMATCH 1

__TINYRT_BEGIN

/* 0 when the whole string matches the whole pattern, else FNM_NOMATCH. */
int fnmatch(const char *pattern, const char *string, int flags);

__TINYRT_END

#endif
