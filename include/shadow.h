/*
 * Shadow passwords, from /etc/shadow: nine fields split by colons (name,
 * password, last change, minimum, maximum, warning, inactivity, expiry,
 * a reserved flag).  An empty number reads as -1.  Where the file does
 * not exist there are no records; where it cannot be read (a program
 * without the privilege) the lookup fails with that errno.
 */
#ifndef __TINYRT_SHADOW_H
#define __TINYRT_SHADOW_H

#define __TINYRT_NEED_size_t
#include <tinyrt/types.h>

struct spwd {
    char *sp_namp;
    char *sp_pwdp;
    long sp_lstchg;
    long sp_min;
    long sp_max;
    long sp_warn;
    long sp_inact;
    long sp_expire;
    unsigned long sp_flag;
};

__TINYRT_BEGIN

struct spwd *getspnam(const char *name);
int getspnam_r(const char *name, struct spwd *record, char *buffer, size_t size, struct spwd **result);
struct spwd *getspent(void);
void setspent(void);
void endspent(void);

__TINYRT_END

#endif
