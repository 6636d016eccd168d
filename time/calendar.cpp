// Seconds since 1970 to calendar fields and back, over whole 400-year
// cycles of 146097 days: a day count splits into cycles, years of the
// cycle counted from March (so that the leap day ends a year), then
// months of 153 days per five.  No loops and no tables of years.
#include <errno.h>
#include <limits.h>
#include <time.h>

#include "time/calendar.h"

namespace calendar {

const char *const day_names[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
const char *const month_names[12] = {"January", "February", "March",     "April",
                                     "May",     "June",     "July",      "August",
                                     "September", "October", "November", "December"};

namespace {

constexpr struct {
    char letter;
    const char *format;
} composites[] = {
    {'c', "%a %b %e %H:%M:%S %Y"}, {'D', "%m/%d/%y"}, {'F', "%Y-%m-%d"}, {'r', "%I:%M:%S %p"},
    {'R', "%H:%M"}, {'T', "%H:%M:%S"}, {'x', "%m/%d/%y"}, {'X', "%H:%M:%S"},
};

constexpr int day = 86400;
constexpr int days_to_1970_from_march_0000 = 719468;

// floor(a / b) and the matching remainder, for b > 0.
constexpr int floor_div(int a, int b) { return a / b - (a % b < 0); }
constexpr int floor_mod(int a, int b) { return a - floor_div(a, b) * b; }

// Days before the first of each month, in a common year.
constexpr short days_before_month[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Days from 1970-01-01 to the first of the month (1 to 12) of year.
constexpr long long days_from_civil(int year, int month)
{
    year -= month <= 2;
    int era = floor_div(year, 400);
    int year_of_era = year - era * 400;
    int day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5;
    int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097LL + day_of_era - days_to_1970_from_march_0000;
}

static_assert(days_from_civil(1970, 1) == 0);
static_assert(days_from_civil(2000, 3) == 11017);
static_assert(days_from_civil(2038, 1) == 24837);
static_assert(days_from_civil(1901, 12) == -24868);
static_assert(days_from_civil(-4800, 3) == -2472632);

} // namespace

void to_fields(time_t t, long offset, const char *zone, struct tm *tm)
{
    int days = floor_div(t, day);
    // An offset of up to 25 hours either way carries up to two days.
    int seconds = (int)(t - days * day) + (int)offset;
    while (seconds < 0)
        seconds += day, days--;
    while (seconds >= day)
        seconds -= day, days++;

    // Every day of a 32-bit time_t comes after March of the year 0, so the
    // count from there, and its cycle, are positive.
    int z = days + days_to_1970_from_march_0000;
    int era = z / 146097;
    int day_of_era = z - era * 146097;
    int year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    int day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    int month_from_march = (5 * day_of_year + 2) / 153;
    int mday = day_of_year - (153 * month_from_march + 2) / 5 + 1;
    int month = month_from_march < 10 ? month_from_march + 2 : month_from_march - 10;
    int year = era * 400 + year_of_era + (month < 2);

    tm->tm_sec = seconds % 60;
    tm->tm_min = seconds / 60 % 60;
    tm->tm_hour = seconds / 3600;
    tm->tm_mday = mday;
    tm->tm_mon = month;
    tm->tm_year = year - 1900;
    tm->tm_wday = floor_mod(days + 4, 7); // 1970-01-01 was a Thursday
    tm->tm_yday = days_before_month[month] + mday - 1 + (month > 1 && leap_tm_year(year - 1900));
    tm->tm_isdst = 0;
    tm->tm_gmtoff = offset;
    tm->tm_zone = zone;
}

long long from_fields(const struct tm *tm)
{
    long long year = tm->tm_year + 1900LL + floor_div(tm->tm_mon, 12);
    int month = floor_mod(tm->tm_mon, 12) + 1;
    if (year > INT_MAX)
        year = INT_MAX;
    if (year < INT_MIN + 1)
        year = INT_MIN + 1;
    long long days = days_from_civil((int)year, month) + tm->tm_mday - 1;
    return days * day + tm->tm_hour * 3600LL + tm->tm_min * 60LL + tm->tm_sec;
}

const char *composite_format(char letter)
{
    for (const auto &composite : composites)
        if (composite.letter == letter)
            return composite.format;
    return nullptr;
}

} // namespace calendar

extern "C" {

// Every time_t has a year that fits an int: gmtime_r cannot fail.
struct tm *gmtime_r(const time_t *t, struct tm *result)
{
    calendar::to_fields(*t, 0, "UTC", result);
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
    calendar::to_fields((time_t)t, 0, "UTC", tm);
    return (time_t)t;
}

}
