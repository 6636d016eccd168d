// Seconds since 1970 to calendar fields and back, over whole 400-year
// cycles of 146097 days: a day count splits into cycles, years of the
// cycle counted from March (so that the leap day ends a year), then
// months of 153 days per five.  No loops and no tables of years.
#include <errno.h>
#include <limits.h>
#include <time.h>

#include "format/calendar.h"

namespace calendar {

namespace {

constexpr long long day = 86400;
constexpr long long days_to_1970_from_march_0000 = 719468;

// floor(a / b) and the matching remainder, for b > 0.
constexpr long long floor_div(long long a, long long b) { return a / b - (a % b < 0); }
constexpr long long floor_mod(long long a, long long b) { return a - floor_div(a, b) * b; }

// Days before the first of each month, in a common year.
constexpr short days_before_month[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

constexpr long long days_from_civil(long long year, int month, int mday)
{
    year -= month <= 2;
    long long era = floor_div(year, 400);
    long long year_of_era = year - era * 400;
    long long day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + mday - 1;
    long long day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - days_to_1970_from_march_0000;
}

static_assert(days_from_civil(1970, 1, 1) == 0);
static_assert(days_from_civil(2000, 3, 1) == 11017);
static_assert(days_from_civil(2038, 1, 19) == 24855);
static_assert(days_from_civil(1901, 12, 13) == -24856);

} // namespace

bool to_fields(long long t, long offset, const char *zone, struct tm *tm)
{
    t += offset;
    long long days = floor_div(t, day);
    int seconds = (int)(t - days * day);

    long long z = days + days_to_1970_from_march_0000;
    long long era = floor_div(z, 146097);
    int day_of_era = (int)(z - era * 146097);
    int year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    int day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    int month_from_march = (5 * day_of_year + 2) / 153;
    int mday = day_of_year - (153 * month_from_march + 2) / 5 + 1;
    int month = month_from_march < 10 ? month_from_march + 2 : month_from_march - 10;
    long long year = era * 400 + year_of_era + (month < 2);

    if (year - 1900 > INT_MAX || year - 1900 < INT_MIN)
        return false;
    tm->tm_sec = seconds % 60;
    tm->tm_min = seconds / 60 % 60;
    tm->tm_hour = seconds / 3600;
    tm->tm_mday = mday;
    tm->tm_mon = month;
    tm->tm_year = (int)(year - 1900);
    tm->tm_wday = (int)floor_mod(days + 4, 7); // 1970-01-01 was a Thursday
    tm->tm_yday = days_before_month[month] + mday - 1 + (month > 1 && leap(year));
    tm->tm_isdst = 0;
    tm->tm_gmtoff = offset;
    tm->tm_zone = zone;
    return true;
}

long long from_fields(const struct tm *tm)
{
    long long month = tm->tm_mon;
    long long year = tm->tm_year + 1900LL + floor_div(month, 12);
    month = floor_mod(month, 12);
    long long days = days_from_civil(year, (int)month + 1, 1) + tm->tm_mday - 1;
    return days * day + tm->tm_hour * 3600LL + tm->tm_min * 60LL + tm->tm_sec;
}

} // namespace calendar

extern "C" {

struct tm *gmtime_r(const time_t *t, struct tm *result)
{
    if (!calendar::to_fields(*t, 0, "UTC", result)) {
        errno = EOVERFLOW;
        return nullptr;
    }
    return result;
}

struct tm *gmtime(const time_t *t)
{
    static struct tm result;
    return gmtime_r(t, &result);
}

time_t timegm(struct tm *tm)
{
    long long t = calendar::from_fields(tm);
    if (t != (time_t)t) {
        errno = EOVERFLOW;
        return -1;
    }
    calendar::to_fields(t, 0, "UTC", tm);
    return (time_t)t;
}

}
