/*
 * Account lookups.  The one account is the superuser, root, id 0, home
 * "/", shell "/bin/sh"; nothing is read from any file.  The record is
 * the library's constant: every call returns the same one, and it must
 * not be changed.
 */
#ifndef __TINYRT_PWD_H
#define __TINYRT_PWD_H

#define __TINYRT_NEED_uid_t
#define __TINYRT_NEED_gid_t
#include <tinyrt/types.h>

struct passwd {
    char *pw_name;
    char *pw_passwd; /* "x": no password is held here */
    uid_t pw_uid;
    gid_t pw_gid;
    char *pw_gecos;
    char *pw_dir;
    char *pw_shell;
};

__TINYRT_BEGIN

/* Null with errno ENOENT for every other id or name. */
struct passwd *getpwuid(uid_t uid);
struct passwd *getpwnam(const char *name);

__TINYRT_END

#endif
