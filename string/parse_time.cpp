// Time spans written as whole seconds, optionally with a point and a
// decimal fraction: "1.5", "0.000001", "30".
#include <tinyrt/parse.h>

#include "string/char_class.h"

namespace {

constexpr size_t no_limit = ~static_cast<size_t>(0);

inline bool is_digit(unsigned char c) { return static_cast<unsigned>(c - '0') < 10; }

// Reads a span into seconds and a fraction of `places` decimal places
// (9 for nanoseconds, 6 for microseconds); returns where reading stopped.
// Only digits right after the point make the fraction: white space or a
// sign there would be taken by the number parser, scaling the fraction
// wrongly or making it negative.  Digits beyond `places` are dropped.
// Both records hold two longs (time_t and suseconds_t are long here).
char *parse_span(const char *s, unsigned places, long &seconds, long &fraction)
{
    char *p;
    seconds = static_cast<long>(scan_unsigned_n(s, &p, 10, no_limit));

    unsigned long part = 0, unit = 1;
    size_t taken = 0;
    if (*p == '.') {
        const char *q = ++p;
        if (is_digit(*q)) {
            part = static_cast<unsigned long>(scan_unsigned_n(q, &p, 10, places));
            taken = static_cast<size_t>(p - q);
            while (is_digit(*p))
                p++;
        }
    }
    for (size_t i = 0; i < places; i++) {
        unit *= 10;
        if (i >= taken)
            part *= 10;
    }

    // The sign belongs to the whole span, and the fraction stays in
    // 0..unit-1: "-1.25" is -2 seconds and 0.75.
    const unsigned char *t = reinterpret_cast<const unsigned char *>(s);
    while (char_class(*t) & class_space)
        t++;
    if (*t == '-' && part) {
        seconds--;
        part = unit - part;
    }
    fraction = static_cast<long>(part);
    return p;
}

} // namespace

extern "C" char *parse_timespec(const char *s, struct timespec *ts)
{
    return parse_span(s, 9, ts->tv_sec, ts->tv_nsec);
}

extern "C" char *parse_timeval(const char *s, struct timeval *tv)
{
    return parse_span(s, 6, tv->tv_sec, tv->tv_usec);
}
