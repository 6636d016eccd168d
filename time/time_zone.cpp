// Local time.  There is no time-zone database: the zone is UTC unless TZ
// holds a fixed offset in the POSIX form, a name (three or more letters,
// or anything but '>' inside angle brackets) and then the hours west of
// UTC, [+-]hh[:mm[:ss]].  What follows the offset (a daylight-saving
// name and its rules) is ignored, so the standard offset holds all year;
// a TZ of any other form (":Europe/Paris", a file name) means UTC.
#include <errno.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "time/calendar.h"

namespace {

constexpr size_t zone_name_max = 15;
char zone_name[zone_name_max + 1] = "UTC";

const char *tz_setting()
{
    for (char **e = environ; e && *e; e++)
        if ((*e)[0] == 'T' && (*e)[1] == 'Z' && (*e)[2] == '=')
            return *e + 3;
    return nullptr;
}

bool is_alpha(char c) { return (unsigned char)((c | 0x20) - 'a') < 26; }
bool is_digit(char c) { return (unsigned char)(c - '0') < 10; }

// One or two digits, at most limit; false when there are none or too many.
bool read_number(const char *&s, int limit, int &value)
{
    if (!is_digit(*s))
        return false;
    value = *s++ - '0';
    if (is_digit(*s))
        value = value * 10 + (*s++ - '0');
    return value <= limit && !is_digit(*s);
}

// The zone's name and its seconds west of UTC; false when setting is not
// of the fixed-offset form.
bool parse_zone(const char *s, char *name, long &west)
{
    const char *start = s, *end;
    if (*s == '<') {
        start = ++s;
        while (*s && *s != '>')
            s++;
        if (*s != '>')
            return false;
        end = s++;
    } else {
        while (is_alpha(*s))
            s++;
        end = s;
    }
    size_t length = (size_t)(end - start);
    if (length < 3 || length > zone_name_max)
        return false;

    int sign = 1, hours, minutes = 0, seconds = 0;
    if (*s == '+' || *s == '-')
        sign = *s++ == '-' ? -1 : 1;
    if (!read_number(s, 24, hours))
        return false;
    if (*s == ':' && !(++s, read_number(s, 59, minutes)))
        return false;
    if (*s == ':' && !(++s, read_number(s, 59, seconds)))
        return false;

    memcpy(name, start, length);
    name[length] = 0;
    west = sign * (hours * 3600L + minutes * 60L + seconds);
    return true;
}

} // namespace

extern "C" {

char *tzname[2] = {zone_name, zone_name};
long timezone;
int daylight;

void tzset(void)
{
    const char *setting = tz_setting();
    long west = 0;
    if (!setting || !parse_zone(setting, zone_name, west)) {
        memcpy(zone_name, "UTC", 4);
        west = 0;
    }
    timezone = west;
}

struct tm *localtime_r(const time_t *t, struct tm *result)
{
    tzset();
    calendar::to_fields(*t, -timezone, zone_name, result);
    return result;
}

struct tm *localtime(const time_t *t)
{
    static struct tm result;
    return localtime_r(t, &result);
}

// tm_isdst is not read: there is no daylight-saving time to tell apart.
time_t mktime(struct tm *tm)
{
    tzset();
    long long t = calendar::from_fields(tm) + timezone;
    if (t != (time_t)t) {
        errno = EOVERFLOW;
        return -1;
    }
    calendar::to_fields((time_t)t, -timezone, zone_name, tm);
    return (time_t)t;
}

}
