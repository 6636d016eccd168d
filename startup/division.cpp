// 64-bit division.  A 32-bit PowerPC has no 64-bit divide instruction, so
// the compiler calls these for every 64-bit / and % in a program (and the
// formatter prints 64-bit numbers through the unsigned pair).  All of them
// rest on one restoring long division, one quotient bit per pass,
// __udivmoddi4 in startup/long_division.S; long_division below is the same
// algorithm at compile time, checked against a table.
//
// Division by zero raises SIGFPE, which by default ends the process.  When
// the program ignores or catches it and control comes back, the quotient
// is 0 and the remainder is the dividend: with that pair,
// quotient * divisor + remainder is still the dividend.
#include <signal.h>
#include <tinyrt.h>

#include "startup/hidden.h"

namespace {
using u64 = unsigned long long;
using s64 = long long;

constexpr u64 top_bit = 1ULL << 63;

// The magnitude of a two's-complement value; the most negative one is its
// own magnitude, 2 to the 63rd, read unsigned.
constexpr u64 magnitude(s64 v)
{
    return v < 0 ? 0 - static_cast<u64>(v) : static_cast<u64>(v);
}

constexpr u64 negated_if(u64 v, bool negative)
{
    return negative ? 0 - v : v;
}

// The division of long_division.S: b normalised by its leading zeros,
// then one pass for each of them and one more, each shifting the bit
// "a is at least b" into the quotient and subtracting b when it is set.
constexpr u64 long_division(u64 a, u64 b, u64 *remainder)
{
    const unsigned high = static_cast<unsigned>(b >> 32);
    const int zeros = high ? __builtin_clz(high) : 32 + __builtin_clz(static_cast<unsigned>(b));
    b <<= zeros;
    u64 q = 0;
    for (int pass = zeros + 1; pass; pass--) {
        const bool at_least = a >= b;
        q = 2 * q + at_least;
        if (at_least)
            a -= b;
        b >>= 1;
    }
    if (remainder)
        *remainder = a;
    return q;
}

struct case_row {
    u64 a, b, q, r;
};
constexpr case_row cases[] = {
    {~0ULL, 1, ~0ULL, 0},
    {10, 3, 3, 1},
    {3, 10, 0, 3},
    {~0ULL, ~0ULL, 1, 0},
    {top_bit, 3, 0x2aaaaaaaaaaaaaaaULL, 2},
    {0x123456789abcdef0ULL, 0x100000000ULL, 0x12345678, 0x9abcdef0},
};

constexpr bool cases_hold()
{
    for (const case_row &c : cases) {
        u64 r = ~0ULL;
        if (long_division(c.a, c.b, &r) != c.q || r != c.r)
            return false;
    }
    return true;
}
static_assert(cases_hold());
static_assert(magnitude(-0x7fffffffffffffffLL - 1) == top_bit);
static_assert(negated_if(magnitude(-7), true) == static_cast<u64>(-7LL));

} // namespace

extern "C" {

// The zero divisor of __udivmoddi4, which branches here and returns what
// this returns.
TINYRT_HIDDEN u64 division_by_zero()
{
    raise(SIGFPE);
    return 0;
}

u64 __udivdi3(u64 a, u64 b)
{
    return __udivmoddi4(a, b, nullptr);
}

u64 __umoddi3(u64 a, u64 b)
{
    u64 r = a; // stays the dividend when b is 0
    __udivmoddi4(a, b, &r);
    return r;
}

s64 __divdi3(s64 a, s64 b)
{
    u64 q = __udivmoddi4(magnitude(a), magnitude(b), nullptr);
    return static_cast<s64>(negated_if(q, (a < 0) != (b < 0)));
}

// The remainder takes the dividend's sign; the divisor's plays no part.
s64 __moddi3(s64 a, s64 b)
{
    u64 r = magnitude(a);
    __udivmoddi4(magnitude(a), magnitude(b), &r);
    return static_cast<s64>(negated_if(r, a < 0));
}

} // extern "C"
