// Text to the nearest binary64 or binary32 value, in integer arithmetic
// alone (the library has no floating point of its own): the routine behind
// strtod, strtof, strtold and atof, whose entry points (float_return.S)
// move the bits it returns into the caller's floating-point registers.
// strtold's long double is a pair of doubles: the nearest double, and the
// double nearest what that leaves.
//
// A text is d * 10^e or d * 16^e for an integer d of at most 1 400
// decimal or 540 hexadecimal significant digits.  No point where rounding
// changes its mind (a halfway point of either half, the edge of overflow
// or of tininess) has more than 1 384 decimal significant digits (a
// multiple of 2^-1075 below 2^1024), so the digits past the limit only
// matter by being nonzero; they then count as one more digit 1, which lies
// between the same two such points as the whole text.  The value is then
// a quotient num / den * 2^e of big integers (den is 1 or 5^-e), and long
// division gives its first 64 bits and whether anything is left, which
// round exactly, ties to even; the remainder gives the low part the same
// way.
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>

#include "startup/hidden.h"
#include "string/char_class.h"

namespace {

using u32 = uint32_t;
using u64 = uint64_t;

struct binary_format {
    int bits;    // of the significand, the leading one included
    int min_exp; // of the least normal value, 2^min_exp
    int max_exp; // of the greatest binade
    int sign;    // the sign's bit
};
constexpr binary_format binary64{53, -1022, 1023, 63};
constexpr binary_format binary32{24, -126, 127, 31};

// The largest numbers held: 1 401 decimal digits (4 655 bits), and 5^1725,
// the largest divisor (4 006 bits); alignment, the doubling in the
// division and the low part's multiple of the divisor add at most 14.
constexpr int max_digits = 1400;
constexpr int big_words = 147;
static_assert(big_words * 32 >= 4655 + 14 + 31);

struct big {
    int n; // words in use; the top one is not zero
    u32 w[big_words];
};

void multiply_add(big &b, u32 factor, u32 addend)
{
    u32 carry = addend;
    for (int i = 0; i < b.n; i++) {
        const u64 t = u64(b.w[i]) * factor + carry;
        b.w[i] = u32(t);
        carry = u32(t >> 32);
    }
    if (carry)
        b.w[b.n++] = carry;
}

void multiply_pow5(big &b, int k)
{
    while (k > 0) {
        u32 f = 1;
        for (int i = 0; i < 13 && k > 0; i++, k--)
            f *= 5; // 5^13 is the largest power below 2^32
        multiply_add(b, f, 0);
    }
}

void shift_left(big &b, int s)
{
    const int bs = s % 32, ws = s / 32;
    if (bs) {
        u32 carry = 0;
        for (int i = 0; i < b.n; i++) {
            const u32 x = b.w[i];
            b.w[i] = x << bs | carry;
            carry = x >> (32 - bs);
        }
        if (carry)
            b.w[b.n++] = carry;
    }
    if (ws) {
        for (int i = b.n - 1; i >= 0; i--)
            b.w[i + ws] = b.w[i];
        for (int i = 0; i < ws; i++)
            b.w[i] = 0;
        b.n += ws;
    }
}

int compare(const big &a, const big &b)
{
    if (a.n != b.n)
        return a.n - b.n;
    for (int i = a.n - 1; i >= 0; i--)
        if (a.w[i] != b.w[i])
            return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

// a = b * f + a, or b * f - a when negate (for a result >= 0).
void multiply_combine(big &a, const big &b, u32 f, bool negate)
{
    int64_t carry = 0;
    const int n = a.n > b.n ? a.n : b.n;
    for (int i = 0; i < n; i++) {
        const int64_t x = i < a.n ? a.w[i] : 0;
        carry += int64_t(u64(i < b.n ? b.w[i] : 0) * f) + (negate ? -x : x);
        a.w[i] = u32(carry);
        carry >>= 32; // arithmetic: a borrow is -1
    }
    a.n = n;
    if (carry)
        a.w[a.n++] = u32(carry);
    while (a.n > 0 && a.w[a.n - 1] == 0)
        a.n--;
}

// a -= b, for a >= b.
void subtract(big &a, const big &b)
{
    u32 borrow = 0;
    for (int i = 0; i < a.n; i++) {
        const u32 y = i < b.n ? b.w[i] : 0;
        const u64 t = u64(a.w[i]) - y - borrow;
        a.w[i] = u32(t);
        borrow = u32(t >> 32) & 1;
    }
    while (a.n > 0 && a.w[a.n - 1] == 0)
        a.n--;
}

int bit_length(const big &b) { return 32 * b.n - __builtin_clz(b.w[b.n - 1]); }

// The first 64 bits of b (b not zero), and whether any bit below them is 1.
u64 leading_bits(const big &b, bool &below)
{
    const int n = b.n;
    const u32 w2 = b.w[n - 1], w1 = n > 1 ? b.w[n - 2] : 0, w0 = n > 2 ? b.w[n - 3] : 0;
    const int z = __builtin_clz(w2);
    u64 m = u64(w2) << 32 | w1;
    below = false;
    if (z) {
        m = m << z | w0 >> (32 - z);
        below = (w0 << z) != 0;
    } else {
        below = w0 != 0;
    }
    for (int i = n - 4; i >= 0 && !below; i--)
        below = b.w[i] != 0;
    return m;
}

u64 infinity(const binary_format &f) { return u64(f.max_exp + 2 - f.min_exp) << (f.bits - 1); }

struct rounded {
    u64 q;
    bool inexact;
};

// m / 2^drop (drop >= 1) to the nearest integer, ties to even; below says
// that the value lies a little above m.
rounded round_off(u64 m, bool below, int drop)
{
    if (drop > 64)
        return {0, true}; // m < 2^64: less than half a unit
    const u64 q = drop == 64 ? 0 : m >> drop;
    const u64 rest = m << (64 - drop); // the dropped bits, left-aligned
    const u64 half = u64(1) << 63;
    const bool up = rest > half || (rest == half && (below || (q & 1)));
    return {q + up, rest != 0 || below};
}

// The bits of the value m * 2^(t - 63) (m's top bit set) in format f,
// without its sign; ERANGE on overflow, and on an inexact result whose
// value is below the least normal value (tininess before rounding, as the
// processor detects it).
u64 encode(u64 m, bool below, int t, const binary_format &f)
{
    const int p = f.bits;
    if (t >= f.min_exp) {
        const rounded r = round_off(m, below, 64 - p);
        if (t + int(r.q >> p) > f.max_exp) {
            errno = ERANGE;
            return infinity(f);
        }
        return (u64(t - f.min_exp) << (p - 1)) + r.q; // q's leading one carries into the exponent
    }
    const rounded r = round_off(m, below, 64 - p + (f.min_exp - t));
    if (r.inexact)
        errno = ERANGE;
    return r.q; // a carry to 2^(p-1) makes the least normal value
}

// Scales num or den by a power of two so that den <= num < 2 * den, and
// returns the exponent t with num / den in [2^t, 2^(t+1)) before.
int align(big &num, big &den)
{
    int t = bit_length(num) - bit_length(den);
    if (t < 0)
        shift_left(num, -t);
    else
        shift_left(den, t);
    if (compare(num, den) < 0) {
        shift_left(num, 1);
        t--;
    }
    return t;
}

// The first 64 bits of num / den (aligned), one quotient bit a step; num
// is left holding the remainder r: the quotient is q + r / den units of
// its last bit.
u64 long_divide(big &num, const big &den)
{
    u64 q = 0;
    for (int i = 0; i < 64; i++) {
        q <<= 1;
        if (compare(num, den) >= 0) {
            subtract(num, den);
            q |= 1;
        }
        if (num.n == 0)
            return q << (63 - i);
        if (i < 63)
            shift_left(num, 1);
    }
    return q;
}

// The long double's low part, for a value q + r / den units of 2^(t - 63)
// whose high part (binary64, already encoded) is high: the nearest double
// to what the high part leaves, +0 when that is nothing.  It is tiny when
// the value is below the long double's least normal value 2^-969 and only
// then sets ERANGE (when inexact).
u64 low_part(u64 q, big &r, big &den, int t, u64 high)
{
    const int drop = 64 - binary64.bits;
    if (t < binary64.min_exp || high >> 52 == 0x7ff)
        return 0; // a subnormal high part leaves less than the least subnormal
    const u64 a = q & ((u64(1) << drop) - 1);
    const bool up = round_off(q, r.n != 0, drop).q != q >> drop;
    // What is left, in units of q's last bit: a + r / den, or, when the
    // high part rounded up, -((2^drop - a) - r / den).
    multiply_combine(r, den, up ? u32((u64(1) << drop) - a) : u32(a), up);
    if (r.n == 0)
        return 0;
    const int saved = errno;
    const int tl = t - 63 + align(r, den);
    const u64 low = encode(long_divide(r, den), r.n != 0, tl, binary64);
    if (t >= -969)
        errno = saved;
    return low ? low | u64(up) << 63 : 0;
}

u64 value_of(const big &b) { return b.n > 1 ? u64(b.w[1]) << 32 | b.w[0] : b.w[0]; }

// The quotient d / divisor * 2^e of two numbers below 2^64, by the same
// long division in 64-bit words: the remainder's 65th bit is `high`.
u64 divide_short(const big &d, const big &divisor, int e, const binary_format &f)
{
    u64 r = value_of(d), m = value_of(divisor);
    const int zr = __builtin_clzll(r), zm = __builtin_clzll(m);
    r <<= zr, m <<= zm;
    int t = e + zm - zr;
    bool high = false;
    if (r < m) {
        high = r >> 63, r <<= 1; // high is set: r had its top bit
        t--;
    }
    u64 q = 0;
    for (int i = 0; i < 64; i++) {
        q <<= 1;
        if (high || r >= m) {
            r -= m;
            q |= 1;
        }
        high = r >> 63, r <<= 1;
        if (!high && !r) {
            q <<= 63 - i;
            break;
        }
    }
    return encode(q, high || r, t, f);
}

// The value num / den * 2^e (num not zero) in format f, and with low not
// null its long double's low part there.
u64 to_binary(big &num, big &den, int e, const binary_format &f, u64 *low)
{
    if (!low && den.n == 1 && den.w[0] == 1) {
        bool below;
        const u64 m = leading_bits(num, below);
        return encode(m, below, bit_length(num) - 1 + e, f);
    }
    if (!low && num.n <= 2 && den.n <= 2)
        return divide_short(num, den, e, f);
    const int t = e + align(num, den);
    const u64 q = long_divide(num, den);
    const u64 high = encode(q, num.n != 0, t, f);
    if (low)
        *low = low_part(q, num, den, t, high);
    return high;
}

// An exponent's digits stop counting here, so that no sum of it and the
// digit counts can wrap; a text would need a hundred million digits for
// the clamp to change its value.
constexpr int exponent_limit = 100000000;

int digit_value(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c |= 0x20;
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : 99;
}

bool is_letter(const char *s, const char *lower)
{
    for (; *lower; s++, lower++)
        if ((*s | 0x20) != *lower)
            return false;
    return true;
}

// An optional exponent after s[0] (one of the letters e or p, checked by
// the caller): a sign and at least one decimal digit, else none at all.
const char *read_exponent(const char *s, int &exponent)
{
    const char *p = s + 1;
    const bool minus = *p == '-';
    if (*p == '-' || *p == '+')
        p++;
    if (digit_value(*p) > 9)
        return s;
    int e = 0;
    for (; digit_value(*p) <= 9; p++)
        if (e < exponent_limit)
            e = e * 10 + (*p - '0');
    exponent = minus ? -e : e;
    return p;
}

// The digits in base 10 or 16 at s, with at most one point among them,
// as d * base^scale; returns how many significant digits d holds, or -1
// when there is no digit.  Leading zeros count for nothing.  Past a limit
// (1 400 decimal digits, 540 hexadecimal: more than any point where the
// rounding of a long double changes its mind has) the digits only matter
// by being nonzero; they then count as one more digit 1, which lies
// between the same two such points as the whole text.
int read_digits(const char *&s, int base, big &d, int &scale)
{
    const int limit = base == 10 ? max_digits : 540, chunk_digits = base == 10 ? 9 : 7;
    int digits = 0, zeros = 0, e = 0, held = 0;
    u32 chunk = 0;
    bool dropped = false, point = false, any = false;
    d.n = 0;
    auto push = [&](int v) __attribute__((always_inline)) {
        chunk = chunk * base + v;
        digits++;
        if (++held == chunk_digits) {
            multiply_add(d, base == 10 ? 1000000000 : 1u << 28, chunk);
            chunk = 0, held = 0;
        }
    };
    for (;; s++) {
        if (*s == '.' && !point) {
            point = true;
            continue;
        }
        int v = *s - '0';
        if (unsigned(v) > 9)
            v = digit_value(*s); // a letter, or no digit: not the common case
        if (v >= base)
            break;
        any = true;
        if (point)
            e--;
        if (v == 0) {
            zeros += digits > 0;
            continue;
        }
        for (; zeros && digits < limit; zeros--)
            push(0);
        if (digits < limit) {
            push(v);
        } else {
            dropped = true;
            zeros++;
        }
        e += zeros; // what was not pushed stands for a power of the base
        zeros = 0;
    }
    e += zeros;
    if (dropped) {
        push(1);
        e--;
    }
    u32 factor = 1;
    for (int i = 0; i < held; i++)
        factor *= base;
    multiply_add(d, factor, chunk);
    scale = e;
    return any ? digits : -1;
}

// After "0x" and a digit, or a point and a digit.
u64 from_hexadecimal(const char *&s, const binary_format &f, u64 *low)
{
    big d, one;
    int x, e = 0;
    read_digits(s, 16, d, x);
    if ((*s | 0x20) == 'p')
        s = read_exponent(s, e);
    if (d.n == 0)
        return 0;
    e += 4 * x;
    // The value lies in [2^t, 2^(t+1)).
    const int t = bit_length(d) - 1 + e;
    if (t > f.max_exp) {
        errno = ERANGE;
        return infinity(f);
    }
    if (t < f.min_exp - f.bits - 1) {
        errno = ERANGE;
        return 0;
    }
    one.n = 1, one.w[0] = 1;
    return to_binary(d, one, e, f, low);
}

u64 from_decimal(const char *&s, const binary_format &f, u64 *low)
{
    big d, divisor;
    int e, x = 0;
    const char *start = s;
    const int digits = read_digits(s, 10, d, e);
    if (digits < 0) {
        s = start; // a lone point is no number
        return 0;
    }
    if ((*s | 0x20) == 'e')
        s = read_exponent(s, x);
    if (digits == 0)
        return 0;
    e += x;
    // The value lies in [10^(digits + e - 1), 10^(digits + e)).
    if (digits + e > 310) {
        errno = ERANGE;
        return infinity(f);
    }
    if (digits + e < -324) {
        errno = ERANGE;
        return 0;
    }
    // d * 5^e * 2^e, or d / 5^-e * 2^e.
    divisor.n = 1, divisor.w[0] = 1;
    multiply_pow5(e < 0 ? divisor : d, e < 0 ? -e : e);
    return to_binary(d, divisor, e, f, low);
}

// The NaN of the sign given; "nan(n)" puts n, read as strtoull reads it,
// into the bits below the quiet one.
u64 not_a_number(const char *&s, const binary_format &f)
{
    const u64 quiet = infinity(f) | u64(1) << (f.bits - 2);
    s += 3;
    if (*s != '(')
        return quiet;
    const char *p = s + 1;
    while (digit_value(*p) <= 9 || ((*p | 0x20) >= 'a' && (*p | 0x20) <= 'z') || *p == '_')
        p++;
    if (*p != ')')
        return quiet;
    char *end;
    const u64 n = strtoull(s + 1, &end, 0);
    s = p + 1;
    return end == p ? quiet | (n & ((u64(1) << (f.bits - 2)) - 1)) : quiet;
}

} // namespace

// The bits of the value that text begins with, in binary64, or binary32
// when single (in the low half); with low not null, also the low part of
// its long double (the high part being binary64's nearest).  *end (when
// end is not null) is where the text read ends, or text itself when it
// holds no number.
extern "C" TINYRT_HIDDEN u64 text_to_binary(const char *text, char **end, int single, u64 *low)
{
    const binary_format &f = single ? binary32 : binary64;
    const char *s = text;
    u64 low_bits = 0;
    while (char_class(static_cast<unsigned char>(*s)) & class_space)
        s++;
    const bool minus = *s == '-';
    if (*s == '-' || *s == '+')
        s++;
    u64 bits;
    const char *start = s;
    if (is_letter(s, "inf")) {
        s += is_letter(s, "infinity") ? 8 : 3;
        bits = infinity(f);
    } else if (is_letter(s, "nan")) {
        bits = not_a_number(s, f);
    } else if (s[0] == '0' && (s[1] | 0x20) == 'x' &&
               (digit_value(s[2]) < 16 || (s[2] == '.' && digit_value(s[3]) < 16))) {
        s += 2;
        bits = from_hexadecimal(s, f, low ? &low_bits : nullptr);
    } else {
        bits = from_decimal(s, f, low ? &low_bits : nullptr);
        if (s == start)
            s = text; // nothing read, not even the sign
    }
    if (end)
        *end = const_cast<char *>(s);
    if (low)
        *low = low_bits ? low_bits ^ u64(minus) << 63 : 0;
    return s == text ? 0 : bits | u64(minus) << f.sign;
}
