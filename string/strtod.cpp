// Text to the nearest binary64 or binary32 value, in integer arithmetic
// alone (the library has no floating point of its own): the routine behind
// strtod, strtof, strtold and atof, whose entry points (float_return.S)
// move the bits it returns into the caller's floating-point register.
//
// A decimal text is d * 10^e for an integer d of at most 800 significant
// digits.  No point where rounding changes its mind (a halfway point, the
// edge of overflow or of tininess) has more than 769 significant digits, so
// the digits past the 800th only matter by being nonzero; they then count
// as one more digit 1, which lies between the same two such points as the
// whole text.  With e >= 0 the value is the big integer d * 5^e times 2^e;
// with e < 0 it is d / 5^-e times 2^e, and long division gives its first 64
// bits and whether anything is left.  Either way, 64 leading bits and a
// "something below" flag round exactly, ties to even.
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

// 801 digits (3 322 bits at most a digit, so 2 661) are the largest
// number held; 5^1128, the largest divisor, has 2 619 bits.  Alignment and
// the doubling in the division add two.
constexpr int max_digits = 800;
constexpr int big_words = 86;
static_assert(big_words * 32 >= 2661 + 2 + 31);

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
            return u64(f.max_exp + 2 - f.min_exp) << (p - 1); // infinity
        }
        return (u64(t - f.min_exp) << (p - 1)) + r.q; // q's leading one carries into the exponent
    }
    const rounded r = round_off(m, below, 64 - p + (f.min_exp - t));
    if (r.inexact)
        errno = ERANGE;
    return r.q; // a carry to 2^(p-1) makes the least normal value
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

u64 from_hexadecimal(const char *&s, const binary_format &f)
{
    u64 m = 0;
    int t = 0, held = 0;
    bool below = false, point = false;
    for (;; s++) {
        if (*s == '.' && !point) {
            point = true;
            continue;
        }
        const int v = digit_value(*s);
        if (v > 15)
            break;
        if (held < 16 && (m || v)) {
            m = m << 4 | v;
            held++;
            t -= 4 * point;
        } else if (m || v) {
            t += 4 * !point;
            below |= v != 0;
        } else {
            t -= 4 * point; // a leading zero after the point
        }
    }
    int e = 0;
    if ((*s | 0x20) == 'p')
        s = read_exponent(s, e);
    if (m == 0)
        return 0;
    const int z = __builtin_clzll(m);
    return encode(m << z, below, t + 63 - z + e, f);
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

u64 from_decimal(const char *&s, const binary_format &f)
{
    big d;
    d.n = 0;
    int digits = 0, zeros = 0, e = 0, held = 0;
    u32 chunk = 0;
    bool dropped = false, point = false, any = false;
    const char *start = s;
    auto push = [&](int v) {
        chunk = chunk * 10 + v;
        digits++;
        if (++held == 9) {
            multiply_add(d, 1000000000, chunk);
            chunk = 0, held = 0;
        }
    };
    for (;; s++) {
        if (*s == '.' && !point) {
            point = true;
            continue;
        }
        const int v = *s - '0';
        if (v < 0 || v > 9)
            break;
        any = true;
        if (point)
            e--;
        if (v == 0) {
            zeros += digits > 0; // leading zeros count for nothing
            continue;
        }
        for (; zeros && digits < max_digits; zeros--)
            push(0);
        if (digits < max_digits) {
            push(v);
        } else {
            dropped = true;
            zeros++;
        }
        e += zeros; // what was not pushed stands for a power of ten
        zeros = 0;
    }
    e += zeros;
    if (dropped) {
        push(1);
        e--;
    }
    u32 scale = 1;
    for (int i = 0; i < held; i++)
        scale *= 10;
    multiply_add(d, scale, chunk);

    if (!any) {
        s = start; // a lone point is no number
        return 0;
    }
    int x = 0;
    if ((*s | 0x20) == 'e')
        s = read_exponent(s, x);
    if (digits == 0)
        return 0;
    e += x;
    // The value lies in [10^(digits + e - 1), 10^(digits + e)).
    if (digits + e > 310) {
        errno = ERANGE;
        return u64(f.max_exp + 2 - f.min_exp) << (f.bits - 1);
    }
    if (digits + e < -324) {
        errno = ERANGE;
        return 0;
    }
    bool below;
    if (e >= 0) {
        multiply_pow5(d, e);
        const u64 m = leading_bits(d, below);
        return encode(m, below, bit_length(d) - 1 + e, f);
    }
    // d / 5^-e: align the two, so that divisor <= d < 2 * divisor, then
    // take one quotient bit a step.
    big divisor;
    divisor.n = 1, divisor.w[0] = 1;
    multiply_pow5(divisor, -e);
    if (d.n <= 2 && divisor.n <= 2)
        return divide_short(d, divisor, e, f);
    int t = e + bit_length(d) - bit_length(divisor);
    if (bit_length(d) < bit_length(divisor))
        shift_left(d, bit_length(divisor) - bit_length(d));
    else
        shift_left(divisor, bit_length(d) - bit_length(divisor));
    if (compare(d, divisor) < 0) {
        shift_left(d, 1);
        t--;
    }
    u64 q = 0;
    for (int i = 0; i < 64; i++) {
        q <<= 1;
        if (compare(d, divisor) >= 0) {
            subtract(d, divisor);
            q |= 1;
        }
        if (d.n == 0) {
            q <<= 63 - i;
            break;
        }
        shift_left(d, 1);
    }
    return encode(q, d.n != 0, t, f);
}

// The NaN of the sign given; "nan(n)" puts n, read as strtoull reads it,
// into the bits below the quiet one.
u64 not_a_number(const char *&s, const binary_format &f)
{
    const u64 quiet = u64(f.max_exp + 2 - f.min_exp) << (f.bits - 1) | u64(1) << (f.bits - 2);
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
// when single (in the low half); *end (when end is not null) is where the
// text read ends, or text itself when it holds no number.
extern "C" TINYRT_HIDDEN u64 text_to_binary(const char *text, char **end, int single)
{
    const binary_format &f = single ? binary32 : binary64;
    const char *s = text;
    while (char_class(static_cast<unsigned char>(*s)) & class_space)
        s++;
    const bool minus = *s == '-';
    if (*s == '-' || *s == '+')
        s++;
    u64 bits;
    const char *start = s;
    if (is_letter(s, "inf")) {
        s += is_letter(s, "infinity") ? 8 : 3;
        bits = u64(f.max_exp + 2 - f.min_exp) << (f.bits - 1);
    } else if (is_letter(s, "nan")) {
        bits = not_a_number(s, f);
    } else if (s[0] == '0' && (s[1] | 0x20) == 'x' &&
               (digit_value(s[2]) < 16 || (s[2] == '.' && digit_value(s[3]) < 16))) {
        s += 2;
        bits = from_hexadecimal(s, f);
    } else {
        bits = from_decimal(s, f);
        if (s == start)
            s = text; // nothing read, not even the sign
    }
    if (end)
        *end = const_cast<char *>(s);
    return s == text ? 0 : bits | u64(minus) << f.sign;
}
