// strptime in the C locale: the text is read against the format one
// conversion at a time, each field stored as it is read; the fields that
// follow from the others (the hour from %I and %p, the year from %C and
// %y, the week day and the day of the year from a date) are settled at
// the end.
#include <ctype.h>
#include <strings.h>
#include <time.h>

#include "time/calendar.h"

namespace {

using calendar::day_names;
using calendar::month_names;

// What was read, for the fields settled at the end.
struct reading {
    int century = -1;      // from %C
    bool two_digit_year;   // %y: the year within its century
    bool date_read;        // a year, month or day was read
    bool have_wday, have_yday, have_mon, have_mday;
    bool twelve_hour, pm;
};

// The numeric conversions: where the value goes, its range and its most
// digits.  A digit is taken only while the value read so far, times ten,
// stays within the range.
enum field : char { sec, min, hour, hour12, mday, mon, year, year2, century, yday, wday, wday1, ignored };
constexpr struct {
    char letter;
    field to;
    short low, high;
    char digits;
} numerics[] = {
    {'S', sec, 0, 61, 2},     {'M', min, 0, 59, 2},        {'H', hour, 0, 23, 2},
    {'k', hour, 0, 23, 2},    {'I', hour12, 1, 12, 2},     {'l', hour12, 1, 12, 2},
    {'d', mday, 1, 31, 2},    {'e', mday, 1, 31, 2},       {'m', mon, 1, 12, 2},
    {'Y', year, 0, 9999, 4},  {'y', year2, 0, 99, 2},      {'C', century, 0, 99, 2},
    {'j', yday, 1, 366, 3},   {'w', wday, 0, 6, 1},        {'u', wday1, 1, 7, 1},
    {'U', ignored, 0, 53, 2}, {'W', ignored, 0, 53, 2},    {'V', ignored, 0, 53, 2},
    {'g', ignored, 0, 99, 2}, {'G', ignored, 0, 9999, 4},
};

const char *skip_space(const char *s)
{
    while (isspace((unsigned char)*s))
        s++;
    return s;
}

const char *number(const char *s, int low, int high, int digits, int *value)
{
    s = skip_space(s);
    if (!isdigit((unsigned char)*s))
        return nullptr;
    int v = 0;
    do
        v = v * 10 + (*s++ - '0');
    while (--digits > 0 && v * 10 <= high && isdigit((unsigned char)*s));
    if (v < low || v > high)
        return nullptr;
    *value = v;
    return s;
}

// A name of the table, whole or its first three letters, in any case.
const char *name(const char *s, const char *const *names, int count, int *index)
{
    for (int i = 0; i < count; i++) {
        size_t n = __builtin_strlen(names[i]);
        if (strncasecmp(s, names[i], n) == 0 || strncasecmp(s, names[i], n = 3) == 0) {
            *index = i;
            return s + n;
        }
    }
    return nullptr;
}

void store(field to, int v, struct tm *tm, reading &r)
{
    switch (to) {
    case sec: tm->tm_sec = v; break;
    case min: tm->tm_min = v; break;
    case hour: tm->tm_hour = v; r.twelve_hour = false; break;
    case hour12: tm->tm_hour = v % 12; r.twelve_hour = true; break;
    case mday: tm->tm_mday = v; r.have_mday = r.date_read = true; break;
    case mon: tm->tm_mon = v - 1; r.have_mon = r.date_read = true; break;
    case year: tm->tm_year = v - 1900; r.two_digit_year = false; r.date_read = true; break;
    case year2:
        // POSIX's pivot: 69 to 99 are 1969 to 1999, 0 to 68 2000 to 2068.
        tm->tm_year = v >= 69 ? v : v + 100;
        r.two_digit_year = r.date_read = true;
        break;
    case century: r.century = v; r.date_read = true; break;
    case yday: tm->tm_yday = v - 1; r.have_yday = true; break;
    case wday: tm->tm_wday = v; r.have_wday = true; break;
    case wday1: tm->tm_wday = v % 7; r.have_wday = true; break;
    case ignored: break;
    }
}

// %z: Z, or a sign and hh, hhmm or hh:mm.
const char *offset(const char *s, struct tm *tm)
{
    s = skip_space(s);
    if (*s == 'Z') {
        tm->tm_gmtoff = 0;
        return s + 1;
    }
    if (*s != '+' && *s != '-')
        return nullptr;
    bool west = *s++ == '-';
    int digits[4], n = 0;
    while (n < 4 && isdigit((unsigned char)*s)) {
        digits[n++] = *s++ - '0';
        if (n == 2 && *s == ':' && isdigit((unsigned char)s[1]))
            s++;
    }
    if (n != 2 && n != 4)
        return nullptr;
    int hours = digits[0] * 10 + digits[1], minutes = n == 4 ? digits[2] * 10 + digits[3] : 0;
    if (minutes > 59)
        return nullptr;
    long seconds = hours * 3600L + minutes * 60L;
    tm->tm_gmtoff = west ? -seconds : seconds;
    return s;
}

// %s: seconds since 1970, digits only, converted to local time; a count
// that time_t cannot hold does not match.
const char *epoch_seconds(const char *s, struct tm *tm)
{
    s = skip_space(s);
    if (!isdigit((unsigned char)*s))
        return nullptr;
    unsigned long v = 0;
    while (isdigit((unsigned char)*s)) {
        v = v * 10 + (unsigned long)(*s++ - '0');
        if (v > 0x7fffffffUL)
            return nullptr;
    }
    time_t t = (time_t)v;
    localtime_r(&t, tm);
    return s;
}

const char *parse(const char *s, const char *f, struct tm *tm, reading &r)
{
    for (; *f && s; f++) {
        if (isspace((unsigned char)*f)) {
            s = skip_space(s);
            continue;
        }
        if (*f != '%') {
            if (*s != *f)
                return nullptr;
            s++;
            continue;
        }
        char c = *++f;
        if (c == 'E' || c == 'O')
            c = *++f;
        int v;
        switch (c) {
        case '%':
            s = *s == '%' ? s + 1 : nullptr;
            continue;
        case 'n':
        case 't':
            s = skip_space(s);
            continue;
        case 'a':
        case 'A':
            s = name(skip_space(s), day_names, 7, &v);
            if (s)
                store(wday, v, tm, r);
            continue;
        case 'b':
        case 'B':
        case 'h':
            s = name(skip_space(s), month_names, 12, &v);
            if (s)
                store(mon, v + 1, tm, r);
            continue;
        case 'p':
            s = skip_space(s);
            if (strncasecmp(s, "AM", 2) == 0 || strncasecmp(s, "PM", 2) == 0) {
                r.pm = (*s | 0x20) == 'p';
                s += 2;
            } else {
                s = nullptr;
            }
            continue;
        case 'z':
            s = offset(s, tm);
            continue;
        case 'Z': // a zone's name, read and not used
            s = skip_space(s);
            while (*s && !isspace((unsigned char)*s))
                s++;
            continue;
        case 's':
            s = epoch_seconds(s, tm);
            continue;
        }
        if (const char *composite = calendar::composite_format(c)) {
            s = parse(s, composite, tm, r);
            continue;
        }
        const auto *n = numerics;
        while (n < numerics + sizeof numerics / sizeof *numerics && n->letter != c)
            n++;
        if (n == numerics + sizeof numerics / sizeof *numerics)
            return nullptr; // not a conversion
        s = number(s, n->low, n->high, n->digits, &v);
        if (s)
            store(n->to, v, tm, r);
    }
    return s;
}

// Days from 1970-01-01 to the date the fields name.
long long day_number(const struct tm &tm)
{
    struct tm midnight = tm;
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    long long seconds = calendar::from_fields(&midnight);
    return seconds / 86400 - (seconds % 86400 < 0);
}

// Settles the fields that the ones read decide.
void settle(struct tm *tm, const reading &r)
{
    if (r.twelve_hour && r.pm)
        tm->tm_hour += 12;
    if (r.century >= 0)
        tm->tm_year = (r.century - 19) * 100 + (r.two_digit_year ? tm->tm_year % 100 : 0);
    if (!r.date_read)
        return;
    struct tm january = *tm;
    january.tm_mon = 0;
    january.tm_mday = 1;
    long long first = day_number(january);
    if (r.have_yday && !(r.have_mon && r.have_mday)) {
        // The month and day of the day of the year, by a date walked
        // through from the first of January.
        struct tm day = january;
        day.tm_mday += tm->tm_yday;
        long long n = day_number(day);
        int month = 0;
        for (struct tm next = january; month < 11; month++) {
            next.tm_mon = month + 1;
            if (day_number(next) > n)
                break;
        }
        struct tm start = january;
        start.tm_mon = month;
        if (!r.have_mon)
            tm->tm_mon = month;
        if (!r.have_mday)
            tm->tm_mday = (int)(n - day_number(start)) + 1;
    }
    long long today = day_number(*tm);
    if (!r.have_wday)
        tm->tm_wday = (int)(((today + 4) % 7 + 7) % 7);
    if (!r.have_yday)
        tm->tm_yday = (int)(today - first);
}

} // namespace

extern "C" char *strptime(const char *s, const char *format, struct tm *tm)
{
    reading r{};
    r.century = -1;
    s = parse(s, format, tm, r);
    if (s)
        settle(tm, r);
    return const_cast<char *>(s);
}
