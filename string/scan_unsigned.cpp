// The one integer parser: every integer reader of the library is a call
// of it.  A character budget bounds it, so that the scanner can parse a
// field of given width in place.
#include <tinyrt/parse.h>

#include "string/char_class.h"

namespace {

// The value of a letter, a-z and A-Z alike, as 10 to 35.  Bit 0x20 is all
// that tells the two cases apart; any other character gives 36 or more,
// or wraps to a huge value when it lies below 'A'.
constexpr unsigned letter_value(unsigned c) { return ((c - 'A') & ~0x20u) + 10; }

constexpr bool letters_only()
{
    for (unsigned c = 0; c < 256; c++) {
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        unsigned want = c >= 'a' ? c - 'a' + 10 : c - 'A' + 10;
        if (letter ? letter_value(c) != want : letter_value(c) < 36)
            return false;
    }
    return true;
}
static_assert(letters_only());

// Which digits a base accepts: those below accept (at most 36, no digit
// value reaching 36), the decimal ones among them below decimal.
struct digit_range {
    unsigned accept, decimal;
};

// The value of c as a digit of the range, false when c ends the number.
// A decimal digit, the usual case, costs one compare.
inline bool digit_value(unsigned c, digit_range r, unsigned &d)
{
    d = c - '0';
    if (d < r.decimal)
        return true;
    d = letter_value(c);
    return d < r.accept;
}

// Any run of this many digits of a base fits 32 bits: 10^9, 16^8 and
// 36^6 do not exceed 2^32.
constexpr unsigned short_run_10 = 9, short_run_16 = 8, short_run_36 = 6;

constexpr bool fits_32_bits(unsigned long long base, unsigned digits)
{
    unsigned long long all = 1;
    while (digits--)
        all *= base;
    return all <= 1ull << 32;
}
static_assert(fits_32_bits(10, short_run_10) && fits_32_bits(16, short_run_16) &&
              fits_32_bits(36, short_run_36));

// Where reading stopped, for the caller that asked.
inline uintmax_t stop(const unsigned char *p, char **end, uintmax_t value)
{
    if (end)
        *end = const_cast<char *>(reinterpret_cast<const char *>(p));
    return value;
}

// Steps after the sign: the base prefix, then the digits.  Out of line, as
// is the negation, so that the parser reaches either by a jump and needs
// no stack frame of its own.
[[gnu::noinline]] uintmax_t scan_magnitude(const unsigned char *p, char **end, int base, size_t n)
{
    // Base 0 or 16 (the one bit test covers both): the second character
    // is read only when the first is a 0, so that the test never looks past
    // a terminator.
    if ((base & ~16) == 0 && n >= 2 && p[0] == '0' && (p[1] | 0x20) == 'x') {
        p += 2;
        n -= 2;
        base = 16;
    } else if (base == 0) {
        base = 10;
        if (n && *p == '0') {
            p++;
            n--;
            base = 8;
        }
    }

    // The base is not checked: a base above 36 accepts what 36 does (but
    // multiplies by itself), a negative one accepts nothing.
    unsigned radix = static_cast<unsigned>(base);
    digit_range range = {radix, 10};
    size_t run = short_run_10;
    if (radix <= 10) {
        range.decimal = radix;
    } else if (radix <= 16) {
        run = short_run_16;
    } else if (radix <= 36) {
        run = short_run_36;
    } else {
        range = base < 0 ? digit_range{0, 0} : digit_range{36, 10};
        run = 0;
    }

    // The first digits go into 32 bits, which is faster; the whole value
    // wraps modulo 2^64 and is never checked for overflow.
    if (run > n)
        run = n;
    n -= run;
    unsigned d, low = 0;
    if (run) {
        do {
            if (!digit_value(*p, range, d))
                return stop(p, end, low);
            low = low * radix + d;
            p++;
        } while (--run);
    }
    uintmax_t value = low;
    if (n) {
        do {
            if (!digit_value(*p, range, d))
                break;
            value = value * radix + d;
            p++;
        } while (--n);
    }
    return stop(p, end, value);
}

[[gnu::noinline]] uintmax_t scan_negative(const unsigned char *p, char **end, int base, size_t n)
{
    return -scan_magnitude(p, end, base, n);
}

} // namespace

extern "C" uintmax_t scan_unsigned_n(const char *s, char **end, int base, size_t n)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
    // Every white-space character and both signs lie below '0', but for
    // the no-break space: a number that starts with a digit skips both.
    if (n && (*p < '0' || *p == 0xA0)) {
        while (n && (char_class(*p) & class_space)) {
            p++;
            n--;
        }
        if (n && *p == '-')
            return scan_negative(p + 1, end, base, n - 1);
        if (n && *p == '+') {
            p++;
            n--;
        }
    }
    return scan_magnitude(p, end, base, n);
}

extern "C" intmax_t scan_signed_n(const char *s, char **end, int base, size_t n)
{
    return static_cast<intmax_t>(scan_unsigned_n(s, end, base, n));
}
