/*
 * Offers wall-clock and interval-timer calls in seconds and microseconds, calls that set file
 * times, and macros for arithmetic on struct timeval. The macros expand their arguments more than
 * once, so an argument with a side effect can run it repeatedly.
 */
#ifndef __TINYRT_SYS_TIME_H
#define __TINYRT_SYS_TIME_H

#define __TINYRT_NEED_time_t
#define __TINYRT_NEED_suseconds_t
#define __TINYRT_NEED_struct_timeval
#include <tinyrt/types.h>
#include <sys/select.h>

struct timezone {
    int tz_minuteswest;
    int tz_dsttime;
};

#define ITIMER_REAL 0
#define ITIMER_VIRTUAL 1
#define ITIMER_PROF 2

/* it_value is the time left until the next expiry, and zero disarms the timer. it_interval is
   reloaded at expiry, and zero there makes the timer fire once. */
struct itimerval {
    struct timeval it_interval;
    struct timeval it_value;
};

#define timerisset(tv) ((tv)->tv_sec || (tv)->tv_usec)
#define timerclear(tv) ((void)((tv)->tv_sec = 0, (tv)->tv_usec = 0))
/* The microseconds decide only when the seconds are equal. */
#define timercmp(a, b, op)                                          \
    ((a)->tv_sec == (b)->tv_sec ? (a)->tv_usec op (b)->tv_usec      \
                                : (a)->tv_sec op (b)->tv_sec)
/* One carry is enough while both microsecond fields are below 1000000: 1.700000 plus 2.600000
   gives 3 and 1300000, then 4 and 300000. */
#define timeradd(a, b, result)                                      \
    do {                                                            \
        (result)->tv_sec = (a)->tv_sec + (b)->tv_sec;               \
        (result)->tv_usec = (a)->tv_usec + (b)->tv_usec;            \
        if ((result)->tv_usec >= 1000000) {                         \
            (result)->tv_sec++;                                     \
            (result)->tv_usec -= 1000000;                           \
        }                                                           \
    } while (0)
/* Borrows a second when the microseconds go negative: 5.200000 minus 3.700000 gives 2 and -500000,
   then 1 and 500000. */
#define timersub(a, b, result)                                      \
    do {                                                            \
        (result)->tv_sec = (a)->tv_sec - (b)->tv_sec;               \
        (result)->tv_usec = (a)->tv_usec - (b)->tv_usec;            \
        if ((result)->tv_usec < 0) {                                \
            (result)->tv_sec--;                                     \
            (result)->tv_usec += 1000000;                           \
        }                                                           \
    } while (0)

__TINYRT_BEGIN

int gettimeofday(struct timeval *now, struct timezone *zone);
int settimeofday(const struct timeval *now, const struct timezone *zone);
int getitimer(int which, struct itimerval *value);
int setitimer(int which, const struct itimerval *value, struct itimerval *old_value);
int utimes(const char *path, const struct timeval times[2]);
int futimesat(int dirfd, const char *path, const struct timeval times[2]);

__TINYRT_END

#endif
