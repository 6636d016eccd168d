/*
 * Groups, from /etc/group: one group a line, four fields split by colons
 * (name, password, group id, members split by commas).  Comment lines
 * (#...) and malformed lines are passed over.  Where the file does not
 * exist, the one group is root, id 0, with no members.  The rules of
 * <pwd.h> hold: static records for the forms without _r, ERANGE for a
 * buffer too small, errno left alone when nothing is found.
 */
#ifndef __TINYRT_GRP_H
#define __TINYRT_GRP_H

#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_gid_t
#include <tinyrt/types.h>

struct group {
    char *gr_name;
    char *gr_passwd;
    gid_t gr_gid;
    char **gr_mem;   /* null-terminated */
};

#define NSS_BUFLEN_GROUP 1024

__TINYRT_BEGIN

struct group *getgrgid(gid_t gid);
struct group *getgrnam(const char *name);
int getgrgid_r(gid_t gid, struct group *record, char *buffer, size_t size, struct group **result);
int getgrnam_r(const char *name, struct group *record, char *buffer, size_t size,
               struct group **result);

struct group *getgrent(void);
void setgrent(void);
void endgrent(void);

/* group, then every other group that lists user as a member, each once.
   Returns their count when *count can hold them, else -1; *count is set
   to their count either way (as many as fit are stored). */
int getgrouplist(const char *user, gid_t group, gid_t *groups, int *count);
/* setgroups with the same list. */
int initgroups(const char *user, gid_t group);

__TINYRT_END

#endif
