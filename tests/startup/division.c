/* The 64-bit division routines, which the compiler calls for every 64-bit
 * / and %: a table of edge cases, a large random cross-check against the
 * defining identity, and division by zero with SIGFPE ignored, caught and
 * at its default. */
#include "harness.h"
#include <signal.h>
#include <tinyrt.h>

typedef unsigned long long u64;
typedef long long s64;

#define S64_MIN (-0x7fffffffffffffffLL - 1)

static const struct {
	u64 a, b, q, r;
} unsigned_cases[] = {
	{~0ULL, 1, ~0ULL, 0},
	{10, 3, 3, 1},
	{3, 10, 0, 3},
	{0, 7, 0, 0},
	{~0ULL, ~0ULL, 1, 0},
	{~0ULL - 1, ~0ULL, 0, ~0ULL - 1},
	{1ULL << 63, 1ULL << 63, 1, 0},
	{~0ULL, 1ULL << 32, 0xffffffffULL, 0xffffffffULL},
	{0x123456789abcdef0ULL, 0x100000000ULL, 0x12345678ULL, 0x9abcdef0ULL},
	{0xfedcba9876543210ULL, 0x89abcdefULL, 0x1d9ead7d0ULL, 0x7d5326e0ULL},
	{1000000000000000000ULL, 1000000007ULL, 999999993ULL, 49},
};

static const struct {
	s64 a, b, q, r;
} signed_cases[] = {
	{-7, 2, -3, -1},
	{7, -2, -3, 1},
	{-7, -2, 3, -1},
	{7, 2, 3, 1},
	{S64_MIN, -1, S64_MIN, 0},
	{S64_MIN, 1, S64_MIN, 0},
	{S64_MIN, S64_MIN, 1, 0},
	{S64_MIN, 3, -3074457345618258602LL, -2},
	{0x7fffffffffffffffLL, S64_MIN, 0, 0x7fffffffffffffffLL},
	{-1, S64_MIN, 0, -1},
	{-10000000000LL, 3, -3333333333LL, -1},
};

/* Through the operators too: the compiler's own calls must land here. */
static volatile u64 vu_a, vu_b;
static volatile s64 vs_a, vs_b;

static void test_tables(void)
{
	unsigned int i;
	for (i = 0; i < sizeof unsigned_cases / sizeof unsigned_cases[0]; i++) {
		u64 a = unsigned_cases[i].a, b = unsigned_cases[i].b, r = 12345;
		CHECK_EQ(__udivmoddi4(a, b, &r), unsigned_cases[i].q);
		CHECK_EQ(r, unsigned_cases[i].r);
		CHECK_EQ(__udivmoddi4(a, b, 0), unsigned_cases[i].q);
		CHECK_EQ(__udivdi3(a, b), unsigned_cases[i].q);
		CHECK_EQ(__umoddi3(a, b), unsigned_cases[i].r);
		vu_a = a;
		vu_b = b;
		CHECK_EQ(vu_a / vu_b, unsigned_cases[i].q);
		CHECK_EQ(vu_a % vu_b, unsigned_cases[i].r);
	}
	for (i = 0; i < sizeof signed_cases / sizeof signed_cases[0]; i++) {
		s64 a = signed_cases[i].a, b = signed_cases[i].b;
		CHECK_EQ(__divdi3(a, b), signed_cases[i].q);
		CHECK_EQ(__moddi3(a, b), signed_cases[i].r);
		vs_a = a;
		vs_b = b;
		CHECK_EQ(vs_a / vs_b, signed_cases[i].q);
		CHECK_EQ(vs_a % vs_b, signed_cases[i].r);
	}
}

/* q * b + r == a in exact (128-bit) arithmetic: a wrapped product could
 * hide a quotient that is off by a multiple of 2^64 / b. */
static int exact_identity(u64 a, u64 b, u64 q, u64 r)
{
	u64 ql = q & 0xffffffffULL, qh = q >> 32, bl = b & 0xffffffffULL, bh = b >> 32;
	u64 ll = ql * bl, lh = ql * bh, hl = qh * bl, hh = qh * bh;
	u64 mid = (ll >> 32) + (lh & 0xffffffffULL) + (hl & 0xffffffffULL);
	u64 low = (mid << 32) | (ll & 0xffffffffULL);
	u64 high = hh + (lh >> 32) + (hl >> 32) + (mid >> 32);
	u64 sum = low + r;
	if (sum < low)
		high++;
	return high == 0 && sum == a;
}

static u64 rng_state = 0x9e3779b97f4a7c15ULL;

static u64 next_random(void)
{
	rng_state ^= rng_state << 13;
	rng_state ^= rng_state >> 7;
	rng_state ^= rng_state << 17;
	return rng_state;
}

/* Operands of every width: each is shifted right by a random amount. */
static u64 random_operand(void)
{
	u64 v = next_random();
	return v >> (next_random() & 63);
}

static void report(const char *kind, s64 a, s64 b, s64 q, s64 r)
{
	test_failures++;
	h_put("FAIL random ");
	h_put(kind);
	h_put(" division: a ");
	h_put_num(a);
	h_put(", b ");
	h_put_num(b);
	h_put(" gave q ");
	h_put_num(q);
	h_put(", r ");
	h_put_num(r);
	h_put("\n");
}

static void test_random(void)
{
	int i, bad = 0;
	for (i = 0; i < 100000 && bad < 5; i++) {
		u64 a = random_operand(), b = random_operand(), q, r = 0;
		s64 sa, sb, sq, sr;
		u64 ma, mb;
		if (b == 0)
			continue;
		q = __udivmoddi4(a, b, &r);
		if (!exact_identity(a, b, q, r) || r >= b) {
			bad++;
			report("unsigned", (s64)a, (s64)b, (s64)q, (s64)r);
		}
		CHECK_EQ(__udivdi3(a, b), q);
		CHECK_EQ(__umoddi3(a, b), r);

		/* Signed: the magnitudes obey the unsigned identity, the
		 * quotient's sign is the product's, the remainder's is a's. */
		sa = (s64)(next_random() & 1 ? a : 0 - a);
		sb = (s64)(next_random() & 1 ? b : 0 - b);
		if (sa == S64_MIN || sb == S64_MIN)
			continue;
		sq = __divdi3(sa, sb);
		sr = __moddi3(sa, sb);
		ma = sa < 0 ? 0 - (u64)sa : (u64)sa;
		mb = sb < 0 ? 0 - (u64)sb : (u64)sb;
		if (!exact_identity(ma, mb, sq < 0 ? 0 - (u64)sq : (u64)sq, sr < 0 ? 0 - (u64)sr : (u64)sr) ||
		    (sq != 0 && (sq < 0) != ((sa < 0) != (sb < 0))) || (sr != 0 && (sr < 0) != (sa < 0)) ||
		    sq * sb + sr != sa) {
			bad++;
			report("signed", sa, sb, sq, sr);
		}
	}
	CHECK_EQ(bad, 0);
}

static volatile int fpe_count;

static void count_fpe(int sig)
{
	fpe_count++;
}

/* Quotients are 0, remainders the dividend, and __udivmoddi4 leaves the
 * remainder place alone. */
static void check_zero_divisor_results(void)
{
	u64 r = 0x5555;
	CHECK_EQ(__udivdi3(7, 0), 0);
	CHECK_EQ(__divdi3(-7, 0), 0);
	CHECK_EQ(__udivmoddi4(~0ULL, 0, &r), 0);
	CHECK_EQ(r, 0x5555);
	CHECK_EQ(__umoddi3(7, 0), 7);
	CHECK_EQ(__moddi3(-7, 0), -7);
	CHECK_EQ(__moddi3(S64_MIN, 0), S64_MIN);
}

static void divide_with_fpe_ignored(void)
{
	install_signal(SIGFPE, SIG_IGN, 0);
	check_zero_divisor_results();
}

static void divide_with_fpe_caught(void)
{
	install_signal(SIGFPE, count_fpe, 0);
	check_zero_divisor_results();
	CHECK_EQ(fpe_count, 6);
}

static void divide_with_fpe_default(void)
{
	__udivdi3(1, 0);
	_exit(3);
}

int main(void)
{
	int status;
	test_tables();
	test_random();

	status = run_child(divide_with_fpe_ignored);
	CHECK(EXITED_WITH(status, 0));
	status = run_child(divide_with_fpe_caught);
	CHECK(EXITED_WITH(status, 0));
	status = run_child(divide_with_fpe_default);
	CHECK(KILLED_BY(status, SIGFPE));
	return test_end();
}
