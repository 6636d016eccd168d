// 64-bit division.  A 32-bit PowerPC has no 64-bit divide instruction, so
// the compiler calls these for every 64-bit / and % in a program (and the
// formatter prints 64-bit numbers through the unsigned pair).  All of them
// rest on one restoring long division, one quotient bit per pass.
//
// Division by zero raises SIGFPE, which by default ends the process.  When
// the program ignores or catches it and control comes back, the quotient
// is 0 and the remainder is the dividend: with that pair,
// quotient * divisor + remainder is still the dividend.
#include <signal.h>
#include <tinyrt.h>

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

// The same division at compile time, so that the table below checks the
// algorithm itself (the zero-divisor path aside).
constexpr u64 long_division(u64 a, u64 b, u64 *remainder)
{
    u64 bit = 1;
    while (!(b & top_bit)) {
        b <<= 1;
        bit <<= 1;
    }
    u64 q = 0;
    while (bit) {
        if (a >= b) {
            a -= b;
            q |= bit;
        }
        b >>= 1;
        bit >>= 1;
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

// Out of line, so that the division itself stays a leaf with no frame.
[[gnu::noinline, gnu::cold]] u64 divided_by_zero()
{
    raise(SIGFPE);
    return 0;
}
} // namespace

extern "C" {

u64 __udivmoddi4(u64 a, u64 b, u64 *remainder)
{
    if (b == 0)
        return divided_by_zero();
    return long_division(a, b, remainder);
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
