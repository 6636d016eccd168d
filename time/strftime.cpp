// strftime in the C locale: every conversion of C99 (the E and O
// modifiers change nothing in this locale) and %s, %k, %l and %P beside
// them.  The composite conversions (%c, %D, %F, %r, %R, %T, %x, %X) run
// their own formats through the same routine.
#include <string.h>
#include <time.h>

#include "time/calendar.h"

namespace {

using calendar::day_names;
using calendar::month_names;

// The place being written and its end; full once a byte did not fit.
struct output {
    char *at;
    char *end;
    bool full;

    void put(char c)
    {
        if (at < end)
            *at++ = c;
        else
            full = true;
    }
    void put(const char *s, size_t n)
    {
        while (n--)
            put(*s++);
    }
    // The C locale's abbreviations are the names' first three letters.
    void name(const char *s, bool abbreviated) { put(s, abbreviated ? 3 : strlen(s)); }
    // v in decimal, at least width digits, padded with pad.
    void number(long long v, int width, char pad = '0')
    {
        char digits[24];
        int n = 0;
        unsigned long long u = v < 0 ? 0 - (unsigned long long)v : (unsigned long long)v;
        // 64-bit division is a slow helper here: only for what 32 bits
        // cannot hold.
        for (; u > 0xffffffffULL; u /= 10)
            digits[n++] = (char)('0' + u % 10);
        unsigned long w = (unsigned long)u;
        do
            digits[n++] = (char)('0' + w % 10);
        while (w /= 10);
        if (v < 0)
            put('-');
        for (int i = n; i < width; i++)
            put(pad);
        while (n)
            put(digits[--n]);
    }
};

// The ISO 8601 weeks of a year whose 1 January falls on weekday jan1 (0
// for Sunday): 53 when that is a Thursday, or a Wednesday in a leap year.
int iso_weeks(int jan1, bool leap)
{
    return jan1 == 4 || (jan1 == 3 && leap) ? 53 : 52;
}

// The ISO week of the date and the year it belongs to (years since 1900),
// from the weekday and the day of the year: no division by a year count.
int iso_week(const struct tm *tm, int &tm_year)
{
    tm_year = tm->tm_year;
    int jan1 = ((tm->tm_wday - tm->tm_yday) % 7 + 7) % 7;
    int week = (tm->tm_yday - (tm->tm_wday + 6) % 7 + 10) / 7;
    if (week < 1) {
        tm_year--;
        bool leap = calendar::leap_tm_year(tm_year);
        week = iso_weeks(((jan1 - 365 - leap) % 7 + 7) % 7, leap);
    } else if (week > iso_weeks(jan1, calendar::leap_tm_year(tm_year))) {
        tm_year++;
        week = 1;
    }
    return week;
}

// The last two digits of a year, and its century: 1900 is a whole
// number of centuries, so both come from tm_year in int arithmetic.
int two_digits(int tm_year) { return (tm_year % 100 + 100) % 100; }
int century(int tm_year) { return tm_year / 100 - (tm_year % 100 < 0) + 19; }

void format(output &out, const char *f, const struct tm *tm)
{
    for (; *f; f++) {
        if (*f != '%') {
            out.put(*f);
            continue;
        }
        if (!*++f)
            break;
        if (*f == 'E' || *f == 'O')
            if (!*++f)
                break;
        int hour12 = tm->tm_hour % 12 ? tm->tm_hour % 12 : 12;
        int iso_year;
        switch (char c = *f) {
        case 'a':
        case 'A':
            out.name(day_names[(unsigned)tm->tm_wday % 7], c == 'a');
            break;
        case 'b':
        case 'h':
        case 'B':
            out.name(month_names[(unsigned)tm->tm_mon % 12], c != 'B');
            break;
        case 'C':
            out.number(century(tm->tm_year), 2);
            break;
        case 'd':
            out.number(tm->tm_mday, 2);
            break;
        case 'e':
            out.number(tm->tm_mday, 2, ' ');
            break;
        case 'g':
            iso_week(tm, iso_year);
            out.number(two_digits(iso_year), 2);
            break;
        case 'G':
            iso_week(tm, iso_year);
            out.number(iso_year + 1900LL, 1);
            break;
        case 'H':
            out.number(tm->tm_hour, 2);
            break;
        case 'I':
            out.number(hour12, 2);
            break;
        case 'j':
            out.number(tm->tm_yday + 1, 3);
            break;
        case 'k':
            out.number(tm->tm_hour, 2, ' ');
            break;
        case 'l':
            out.number(hour12, 2, ' ');
            break;
        case 'm':
            out.number(tm->tm_mon + 1, 2);
            break;
        case 'M':
            out.number(tm->tm_min, 2);
            break;
        case 'n':
            out.put('\n');
            break;
        case 'p':
            out.put(tm->tm_hour < 12 ? "AM" : "PM", 2);
            break;
        case 'P':
            out.put(tm->tm_hour < 12 ? "am" : "pm", 2);
            break;
        case 's':
            out.number(calendar::from_fields(tm) - tm->tm_gmtoff, 1);
            break;
        case 'S':
            out.number(tm->tm_sec, 2);
            break;
        case 't':
            out.put('\t');
            break;
        case 'u':
            out.number(tm->tm_wday ? tm->tm_wday : 7, 1);
            break;
        case 'U':
            out.number((tm->tm_yday + 7 - tm->tm_wday) / 7, 2);
            break;
        case 'V':
            out.number(iso_week(tm, iso_year), 2);
            break;
        case 'w':
            out.number(tm->tm_wday, 1);
            break;
        case 'W':
            out.number((tm->tm_yday + 7 - (tm->tm_wday + 6) % 7) / 7, 2);
            break;
        case 'y':
            out.number(two_digits(tm->tm_year), 2);
            break;
        case 'Y':
            out.number(tm->tm_year + 1900LL, 1);
            break;
        case 'z': {
            long east = tm->tm_gmtoff;
            out.put(east < 0 ? '-' : '+');
            if (east < 0)
                east = -east;
            out.number(east / 3600 * 100 + east / 60 % 60, 4);
            break;
        }
        case 'Z':
            if (tm->tm_zone)
                out.put(tm->tm_zone, strlen(tm->tm_zone));
            break;
        case '%':
            out.put('%');
            break;
        default:
            if (const char *composite = calendar::composite_format(c)) {
                format(out, composite, tm);
            } else {
                // An unknown conversion is written as it stands.
                out.put('%');
                out.put(c);
            }
        }
    }
}

} // namespace

extern "C" size_t strftime(char *buffer, size_t size, const char *f, const struct tm *tm)
{
    if (!size)
        return 0;
    output out{buffer, buffer + size - 1, false};
    format(out, f, tm);
    if (out.full)
        return 0;
    *out.at = 0;
    return (size_t)(out.at - buffer);
}
