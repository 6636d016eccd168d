/*
 * The login records under their older names: struct utmp is struct
 * utmpx's layout, and each function is the utmpx.h one of the same
 * name with an x.
 */
#ifndef __TINYRT_UTMP_H
#define __TINYRT_UTMP_H

#define __TINYRT_LOGIN_RECORD utmp
#include <tinyrt/login_record.h>
#include <paths.h>

#define UT_LINESIZE __UT_LINESIZE
#define UT_NAMESIZE __UT_NAMESIZE
#define UT_HOSTSIZE __UT_HOSTSIZE

#define ut_name ut_user
#define ut_time ut_tv.tv_sec
#define ut_xtime ut_tv.tv_sec
#define ut_addr ut_addr_v6[0]

#define UTMP_FILE _PATH_UTMP
#define WTMP_FILE _PATH_WTMP
#define UTMP_FILENAME UTMP_FILE
#define WTMP_FILENAME WTMP_FILE

/* The record of /var/log/lastlog, one per user id. */
struct lastlog {
    time_t ll_time;
    char ll_line[UT_LINESIZE];
    char ll_host[UT_HOSTSIZE];
};

__TINYRT_BEGIN

void setutent(void);
void endutent(void);
struct utmp *getutent(void);
struct utmp *getutid(const struct utmp *ut);
struct utmp *getutline(const struct utmp *ut);
struct utmp *pututline(const struct utmp *ut);
int utmpname(const char *file);
void updwtmp(const char *file, const struct utmp *ut);

/* Makes fd the controlling terminal of a new session and the standard
   descriptors 0, 1 and 2, then closes it (unless it is one of them). */
int login_tty(int fd);

__TINYRT_END

#endif
