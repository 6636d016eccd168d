/* abs and the div family: the quotient truncated toward zero, the
 * remainder with the numerator's sign, at every sign combination and at
 * the ends of each type's range. */
#include "harness.h"
#include <limits.h>
#include <stdlib.h>

static const struct {
	long long n, d, quot, rem;
} cases[] = {
	{7, 2, 3, 1},
	{-7, 2, -3, -1},
	{7, -2, -3, 1},
	{-7, -2, 3, -1},
	{0, 5, 0, 0},
	{1, 5, 0, 1},
	{INT_MAX, 1, INT_MAX, 0},
	{INT_MIN, 1, INT_MIN, 0},
	{INT_MIN, INT_MAX, -1, -1},
	{INT_MAX, INT_MIN, 0, INT_MAX},
};

int main(void)
{
	size_t i;
	lldiv_t big;

	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		div_t q = div((int)cases[i].n, (int)cases[i].d);
		ldiv_t l = ldiv((long)cases[i].n, (long)cases[i].d);
		lldiv_t ll = lldiv(cases[i].n, cases[i].d);
		CHECK_EQ(q.quot, cases[i].quot);
		CHECK_EQ(q.rem, cases[i].rem);
		CHECK_EQ(l.quot, cases[i].quot);
		CHECK_EQ(l.rem, cases[i].rem);
		CHECK_EQ(ll.quot, cases[i].quot);
		CHECK_EQ(ll.rem, cases[i].rem);
	}
	/* 64-bit operands beyond 32 bits */
	big = lldiv(-1000000000000007LL, 1000000000LL);
	CHECK_EQ(big.quot, -1000000);
	CHECK_EQ(big.rem, -7);
	big = lldiv(LLONG_MAX, -3);
	CHECK_EQ(big.quot, -3074457345618258602LL);
	CHECK_EQ(big.rem, 1);
	big = lldiv(LLONG_MIN, 2);
	CHECK_EQ(big.quot, LLONG_MIN / 2);
	CHECK_EQ(big.rem, 0);

	CHECK_EQ(abs(-5), 5);
	CHECK_EQ(abs(5), 5);
	CHECK_EQ(abs(INT_MIN + 1), INT_MAX);
	CHECK_EQ(labs(-7L), 7);
	CHECK_EQ(labs(LONG_MIN + 1), LONG_MAX);
	CHECK_EQ(llabs(-(1LL << 40)), 1LL << 40);
	CHECK_EQ(llabs(LLONG_MIN + 1), LLONG_MAX);
	return test_end();
}
