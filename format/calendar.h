// Between seconds since 1970 and the fields of the proleptic Gregorian
// calendar, for the time conversions and strftime.  The arithmetic is
// 32-bit wherever a 32-bit time_t allows: this machine divides 64-bit
// numbers only through a slow helper.
#ifndef TINYRT_FORMAT_CALENDAR_H
#define TINYRT_FORMAT_CALENDAR_H

#include <time.h>

namespace calendar {

// Fills every field of *tm for t seconds since 1970 in a zone offset
// seconds east of UTC (less than a day either way).
void to_fields(time_t t, long offset, const char *zone, struct tm *tm);

// The seconds since 1970 that the fields name, read as UTC; the fields may
// lie outside their ranges.  A year beyond int's range counts as int's
// end, which is far outside time_t's range all the same.
long long from_fields(const struct tm *tm);

// Whether year is a leap year.
constexpr bool leap(long long year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

} // namespace calendar

#endif
