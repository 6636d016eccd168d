/*
 * Group lookups.  The one group is root, id 0, with no members; the
 * record is the library's constant and must not be changed.
 */
#ifndef __TINYRT_GRP_H
#define __TINYRT_GRP_H

#define __TINYRT_NEED_gid_t
#include <tinyrt/types.h>

struct group {
    char *gr_name;
    char *gr_passwd; /* "x": no password is held here */
    gid_t gr_gid;
    char **gr_mem;   /* null-terminated */
};

__TINYRT_BEGIN

/* Null with errno ENOENT for every other id or name. */
struct group *getgrgid(gid_t gid);
struct group *getgrnam(const char *name);

__TINYRT_END

#endif
