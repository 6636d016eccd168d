/*
 * The login records of /var/run/utmp (who is on now) and /var/log/wtmp
 * (the history), read and written one record at a time.  No lock is
 * taken on the file.
 */
#ifndef __TINYRT_UTMPX_H
#define __TINYRT_UTMPX_H

#define __TINYRT_LOGIN_RECORD utmpx
#include <tinyrt/login_record.h>

#define UTMPX_FILE "/var/run/utmp"
#define WTMPX_FILE "/var/log/wtmp"
#define UTMPX_FILENAME UTMPX_FILE
#define WTMPX_FILENAME WTMPX_FILE

__TINYRT_BEGIN

/* Back to the first record; the file is opened by the first call that
   reads, read-write where it can be, else read-only. */
void setutxent(void);
/* Closes the file. */
void endutxent(void);
/* The next record, in a static record that the next call overwrites;
   null at the end or on an error. */
struct utmpx *getutxent(void);
/* The next record that matches, after the one last read: of the same
   type for RUN_LVL, BOOT_TIME, NEW_TIME and OLD_TIME, of the same ut_id
   for INIT_PROCESS, LOGIN_PROCESS, USER_PROCESS and DEAD_PROCESS; EINVAL
   for another type. */
struct utmpx *getutxid(const struct utmpx *ut);
/* The next LOGIN_PROCESS or USER_PROCESS record of the same ut_line. */
struct utmpx *getutxline(const struct utmpx *ut);
/* Writes ut over the record last read if getutxid would take it (as
   after a getutxid), else over the next one it finds, else at the end;
   returns a copy in the static record, or null with errno.  The file
   must exist. */
struct utmpx *pututxline(const struct utmpx *ut);
/* The file the calls above use from now on (they close the old one);
   -1 with ENOMEM when the name cannot be kept. */
int utmpxname(const char *file);
/* Appends ut to the file named (wtmp). */
void updwtmpx(const char *file, const struct utmpx *ut);

__TINYRT_END

#endif
