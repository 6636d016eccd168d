/*
 * The kernel log writer: each message becomes one line on /dev/kmsg,
 * "<severity>" then "ident[pid]: ", "ident: " or nothing, then the text
 * and one newline, 992 bytes at most (the longest line the kernel takes;
 * a longer message is cut).  The facility of a priority is
 * dropped; the kernel files every line under LOG_USER.
 */
#ifndef __TINYRT_SYSLOG_H
#define __TINYRT_SYSLOG_H

#include <tinyrt/header.h>

/* Severities: the low three bits of a priority. */
#define LOG_EMERG 0
#define LOG_ALERT 1
#define LOG_CRIT 2
#define LOG_ERR 3
#define LOG_WARNING 4
#define LOG_NOTICE 5
#define LOG_INFO 6
#define LOG_DEBUG 7

#define LOG_PRIMASK 0x07
#define LOG_PRI(priority) ((priority) & LOG_PRIMASK)
#define LOG_MAKEPRI(facility, severity) ((facility) | (severity))

/* Facilities: the bits above them. */
#define LOG_KERN (0 << 3)
#define LOG_USER (1 << 3)
#define LOG_MAIL (2 << 3)
#define LOG_DAEMON (3 << 3)
#define LOG_AUTH (4 << 3)
#define LOG_SYSLOG (5 << 3)
#define LOG_LPR (6 << 3)
#define LOG_NEWS (7 << 3)
#define LOG_UUCP (8 << 3)
#define LOG_CRON (9 << 3)
#define LOG_AUTHPRIV (10 << 3)
#define LOG_FTP (11 << 3)
#define LOG_LOCAL0 (16 << 3)
#define LOG_LOCAL1 (17 << 3)
#define LOG_LOCAL2 (18 << 3)
#define LOG_LOCAL3 (19 << 3)
#define LOG_LOCAL4 (20 << 3)
#define LOG_LOCAL5 (21 << 3)
#define LOG_LOCAL6 (22 << 3)
#define LOG_LOCAL7 (23 << 3)

#define LOG_NFACILITIES 24
#define LOG_FACMASK 0x03f8
#define LOG_FAC(priority) (((priority) & LOG_FACMASK) >> 3)

#define LOG_MASK(severity) (1 << (severity))
#define LOG_UPTO(severity) ((1 << ((severity) + 1)) - 1)

/* openlog's options.  LOG_PID and LOG_PERROR (a copy of each line, without
   its severity, on standard error) take effect; the others are kept and
   have no effect. */
#define LOG_PID 0x01
#define LOG_CONS 0x02
#define LOG_ODELAY 0x04
#define LOG_NDELAY 0x08
#define LOG_NOWAIT 0x10
#define LOG_PERROR 0x20

/* The names of the priorities and facilities, for programs that take
   them as words ("user.notice"): defined, in the program's own file,
   where SYSLOG_NAMES is defined before this header is included. */
#ifdef SYSLOG_NAMES
#define INTERNAL_NOPRI 0x10
#define INTERNAL_MARK LOG_MAKEPRI(LOG_NFACILITIES << 3, 0)
typedef struct _code {
    const char *c_name;
    int c_val;
} CODE;

__attribute__((__unused__)) static CODE prioritynames[] = {
    {"alert", LOG_ALERT}, {"crit", LOG_CRIT}, {"debug", LOG_DEBUG},
    {"emerg", LOG_EMERG}, {"err", LOG_ERR}, {"error", LOG_ERR},
    {"info", LOG_INFO}, {"none", INTERNAL_NOPRI}, {"notice", LOG_NOTICE},
    {"panic", LOG_EMERG}, {"warn", LOG_WARNING}, {"warning", LOG_WARNING},
    {0, -1},
};

__attribute__((__unused__)) static CODE facilitynames[] = {
    {"auth", LOG_AUTH}, {"authpriv", LOG_AUTHPRIV}, {"cron", LOG_CRON},
    {"daemon", LOG_DAEMON}, {"ftp", LOG_FTP}, {"kern", LOG_KERN},
    {"lpr", LOG_LPR}, {"mail", LOG_MAIL}, {"mark", INTERNAL_MARK},
    {"news", LOG_NEWS}, {"security", LOG_AUTH}, {"syslog", LOG_SYSLOG},
    {"user", LOG_USER}, {"uucp", LOG_UUCP}, {"local0", LOG_LOCAL0},
    {"local1", LOG_LOCAL1}, {"local2", LOG_LOCAL2}, {"local3", LOG_LOCAL3},
    {"local4", LOG_LOCAL4}, {"local5", LOG_LOCAL5}, {"local6", LOG_LOCAL6},
    {"local7", LOG_LOCAL7}, {0, -1},
};
#endif

__TINYRT_BEGIN

/* The identity is copied, cut to 31 characters; the facility is ignored. */
void openlog(const char *ident, int options, int facility);
void syslog(int priority, const char *format, ...)
    __attribute__((__format__(__printf__, 2, 3)));
void vsyslog(int priority, const char *format, __builtin_va_list args)
    __attribute__((__format__(__printf__, 2, 0)));
void closelog(void);

__TINYRT_END

#endif
