// Integer magnitudes and quotients.  The quotient is truncated toward
// zero and the remainder has the dividend's sign, as the / and %
// operators give them; the remainder is taken back from the quotient, so
// 64-bit operands cost one division.
#include <stdlib.h>

namespace {
template <typename T, typename Result> Result divide(T numerator, T denominator)
{
    T quotient = numerator / denominator;
    // Without the barrier the compiler sees a % and makes a second
    // 64-bit division of it.
    __asm__("" : "+r"(quotient));
    return {quotient, numerator - quotient * denominator};
}
} // namespace

extern "C" {

int abs(int n)
{
    return n < 0 ? -n : n;
}

long labs(long n)
{
    return n < 0 ? -n : n;
}

long long llabs(long long n)
{
    return n < 0 ? -n : n;
}

div_t div(int numerator, int denominator)
{
    return divide<int, div_t>(numerator, denominator);
}

ldiv_t ldiv(long numerator, long denominator)
{
    return divide<long, ldiv_t>(numerator, denominator);
}

lldiv_t lldiv(long long numerator, long long denominator)
{
    return divide<long long, lldiv_t>(numerator, denominator);
}

}
