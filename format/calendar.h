// Between seconds since 1970 and the fields of the proleptic Gregorian
// calendar, for the time conversions and strftime.
#ifndef TINYRT_FORMAT_CALENDAR_H
#define TINYRT_FORMAT_CALENDAR_H

#include <time.h>

namespace calendar {

// Fills every field of *tm for t seconds since 1970 plus offset (the
// zone's seconds east of UTC); false, with nothing stored, when the year
// does not fit an int.
bool to_fields(long long t, long offset, const char *zone, struct tm *tm);

// The seconds since 1970 that the fields name, read as UTC; the fields may
// lie outside their ranges.
long long from_fields(const struct tm *tm);

// Whether year is a leap year.
constexpr bool leap(long long year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

} // namespace calendar

#endif
