#ifndef __TINYRT_TIME_H
#define __TINYRT_TIME_H

#define __TINYRT_NEED_NULL
#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_time_t
#define __TINYRT_NEED_clock_t
#define __TINYRT_NEED_clockid_t
#define __TINYRT_NEED_struct_timespec
#include <tinyrt/types.h>

/* The kernel's clocks. */
#define CLOCK_REALTIME 0
#define CLOCK_MONOTONIC 1
#define CLOCK_PROCESS_CPUTIME_ID 2
#define CLOCK_THREAD_CPUTIME_ID 3
#define CLOCK_MONOTONIC_RAW 4
#define CLOCK_REALTIME_COARSE 5
#define CLOCK_MONOTONIC_COARSE 6
#define CLOCK_BOOTTIME 7
#define CLOCK_REALTIME_ALARM 8
#define CLOCK_BOOTTIME_ALARM 9
#define CLOCK_TAI 11

/* clock_nanosleep's flag: the request is a time on the clock, not a
   length. */
#define TIMER_ABSTIME 1

__TINYRT_BEGIN

time_t time(time_t *now);
int clock_gettime(clockid_t clock, struct timespec *now);
int nanosleep(const struct timespec *request, struct timespec *remaining);
int clock_getres(clockid_t clock, struct timespec *resolution);
int clock_settime(clockid_t clock, const struct timespec *now);
/* Returns 0 or the error number itself (errno is left alone), as POSIX
   has it; remaining is filled only for an interrupted relative sleep. */
int clock_nanosleep(clockid_t clock, int flags, const struct timespec *request,
                    struct timespec *remaining);

/* Broken-down time.  There is no time-zone database: local time is UTC,
   unless TZ gives a fixed offset in the POSIX form, a name of three or
   more letters or one in angle brackets, then the hours west of UTC, as
   in "UTC+2" or "<+0530>-5:30"; a daylight-saving part after the offset
   is ignored, so the standard offset holds all year.  tm_gmtoff is the
   seconds east of UTC and tm_zone the zone's name. */
struct tm {
    int tm_sec;
    int tm_min;
    int tm_hour;
    int tm_mday;
    int tm_mon;
    int tm_year;
    int tm_wday;
    int tm_yday;
    int tm_isdst;
    long tm_gmtoff;
    const char *tm_zone;
};

/* The zone TZ names, as tzset last read it: its name in tzname[0] (and
   tzname[1], as there is no daylight-saving time), the seconds west of
   UTC in timezone, and daylight 0. */
extern char *tzname[2];
extern long timezone;
extern int daylight;
void tzset(void);

/* The _r forms fill the caller's record; the others a static one that
   the next call overwrites.  Every time_t converts: none fails. */
struct tm *gmtime_r(const time_t *t, struct tm *result);
struct tm *localtime_r(const time_t *t, struct tm *result);
struct tm *gmtime(const time_t *t);
struct tm *localtime(const time_t *t);
/* The time of a local (timegm: UTC) broken-down time whose fields may lie
   outside their ranges; the record is brought back into range.  -1 with
   EOVERFLOW when time_t cannot hold the result. */
time_t mktime(struct tm *tm);
time_t timegm(struct tm *tm);
/* The C locale's forms.  The result is the length without the
   terminator, or 0 when the text and its terminator do not fit in size
   bytes (the buffer then holds no terminated text). */
size_t strftime(char *buffer, size_t size, const char *format, const struct tm *tm);
/* Reads the text against the format, the C locale's conversions of
   strftime, storing each field read: the end of what it read, or null
   when the text does not match.  White space in the format matches any
   amount, none included; numbers may have fewer digits than the field.
   %y is 1969 to 2068; with a date, tm_wday and tm_yday are worked out.
   %U, %W, %V, %g and %G are read and change nothing; %Z is read and
   not used; %z sets tm_gmtoff. */
char *strptime(const char *text, const char *format, struct tm *tm);
/* "Sun Sep 16 01:03:52 1973\n": the _r forms need 26 bytes. */
char *asctime_r(const struct tm *tm, char *buffer);
char *ctime_r(const time_t *t, char *buffer);
char *asctime(const struct tm *tm);
char *ctime(const time_t *t);

static __inline__ double difftime(time_t end, time_t start)
{
    return (double)end - (double)start;
}

__TINYRT_END

#endif
