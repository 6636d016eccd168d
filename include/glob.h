/*
 * Path names that match a pattern: each part of the pattern between
 * slashes that holds "*", "?" or "[" is matched, as fnmatch matches it
 * under FNM_PERIOD, against the names of its folder; the other parts are
 * taken as they stand.
 */
#ifndef __TINYRT_GLOB_H
#define __TINYRT_GLOB_H

#define __TINYRT_NEED_size_t
#include <tinyrt/types.h>
#include <tinyrt/header.h>

typedef struct {
    size_t gl_pathc; /* the names found */
    char **gl_pathv; /* gl_offs null pointers, the names, a null pointer */
    size_t gl_offs;  /* the null pointers asked for by GLOB_DOOFFS */
} glob_t;

/* Stop at the first folder that cannot be opened or read. */
#define GLOB_ERR 0x01
/* A "/" after each name of a folder. */
#define GLOB_MARK 0x02
/* The names in the order the folders gave them, not sorted. */
#define GLOB_NOSORT 0x04
/* gl_offs null pointers before the names. */
#define GLOB_DOOFFS 0x08
/* When nothing matches, the pattern itself is the one name. */
#define GLOB_NOCHECK 0x10
/* Add to the names of an earlier call. */
#define GLOB_APPEND 0x20
/* A backslash is an ordinary character. */
#define GLOB_NOESCAPE 0x40

/* The results besides 0. */
#define GLOB_NOSPACE 1 /* no memory */
#define GLOB_ABORTED 2 /* a folder could not be read (GLOB_ERR, or the error function said stop) */
#define GLOB_NOMATCH 3 /* nothing matched */

__TINYRT_BEGIN

/* The matching names into *names, sorted by strcmp unless GLOB_NOSORT.
   A folder that cannot be opened or read (other than one that is not
   there or not a folder) goes to error(path, errno) when error is not
   null; its nonzero result, or GLOB_ERR, ends the search. */
int glob(const char *pattern, int flags, int (*error)(const char *path, int error_number),
         glob_t *names);
/* Frees what glob put into *names. */
void globfree(glob_t *names);

__TINYRT_END

#endif
