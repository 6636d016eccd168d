/*
 * User accounts, from /etc/passwd: one account a line, seven fields split
 * by colons (name, password, user id, group id, comment, home, shell).
 * Comment lines (#...) and malformed lines are passed over.  Where the
 * file does not exist, the one account is root: id 0, home "/", shell
 * "/bin/sh".  The forms without _r return a record of the library's that
 * the next call of any of them overwrites.  A lookup that finds nothing
 * returns null and leaves errno alone.
 */
#ifndef __TINYRT_PWD_H
#define __TINYRT_PWD_H

#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_uid_t
#define __TINYRT_NEED_gid_t
#include <tinyrt/types.h>

struct passwd {
    char *pw_name;
    char *pw_passwd;
    uid_t pw_uid;
    gid_t pw_gid;
    char *pw_gecos;
    char *pw_dir;
    char *pw_shell;
};

#define NSS_BUFLEN_PASSWD 1024

__TINYRT_BEGIN

struct passwd *getpwuid(uid_t uid);
struct passwd *getpwnam(const char *name);

/* The record's strings go into buffer; 0 with *result null when nothing
   matches, ERANGE when the buffer is too small, else an errno value. */
int getpwuid_r(uid_t uid, struct passwd *record, char *buffer, size_t size, struct passwd **result);
int getpwnam_r(const char *name, struct passwd *record, char *buffer, size_t size,
               struct passwd **result);

/* The accounts in the file's order; the place is kept between calls as
   an offset, the file is not held open. */
struct passwd *getpwent(void);
void setpwent(void);
void endpwent(void);

__TINYRT_END

#endif
