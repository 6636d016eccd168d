// Between seconds since 1970 and the fields of the proleptic Gregorian
// calendar, for the time conversions and strftime.  The arithmetic is
// 32-bit wherever a 32-bit time_t allows: this machine divides 64-bit
// numbers only through a slow helper.
#ifndef TINYRT_FORMAT_CALENDAR_H
#define TINYRT_FORMAT_CALENDAR_H

#include <time.h>

#include "startup/hidden.h"

namespace calendar {

// The C locale's names; the abbreviations are their first three letters.
TINYRT_HIDDEN extern const char *const day_names[7];
TINYRT_HIDDEN extern const char *const month_names[12];

// The format a composite conversion of strftime and strptime (%c, %D,
// %F, %r, %R, %T, %x, %X) stands for, or null for another letter.
TINYRT_HIDDEN const char *composite_format(char letter);

// Fills every field of *tm for t seconds since 1970 in a zone offset
// seconds east of UTC (less than 25 hours either way).
void to_fields(time_t t, long offset, const char *zone, struct tm *tm);

// The seconds since 1970 that the fields name, read as UTC; the fields may
// lie outside their ranges.  A year beyond int's range counts as int's
// end, which is far outside time_t's range all the same.
long long from_fields(const struct tm *tm);

// Whether the year tm_year counts (years since 1900) is a leap year.
// 1900 is a multiple of 4 and of 100 and lies 300 past one of 400, so
// the test needs no addition that could overflow an int.
constexpr bool leap_tm_year(int tm_year)
{
    return tm_year % 4 == 0 && (tm_year % 100 != 0 || (tm_year % 400 + 400) % 400 == 100);
}

static_assert(leap_tm_year(100) && !leap_tm_year(0) && leap_tm_year(104) && !leap_tm_year(200));
static_assert(leap_tm_year(-300) && !leap_tm_year(-299) && !leap_tm_year(-200));

} // namespace calendar

#endif
