/* The integer parser and its front-ends: values, where reading stops,
 * wrap-around modulo 2^64 and the 32-bit readers' low half, the bases,
 * and a character budget that is never overstepped (inputs end at a
 * PROT_NONE page). */
#include "harness.h"
#include <errno.h>
#include <inttypes.h>
#include <stdint.h>
#include <stdlib.h>
#include <tinyrt/parse.h>

#define ALL SIZE_MAX /* no character limit: what the front-ends pass */

static const struct parse_case {
	const char *text;
	int base;
	size_t limit;
	unsigned long long value;
	long end; /* offset of the first character not taken */
} cases[] = {
	/* Sign, white space, where reading stops. */
	{"  -42xyz", 10, ALL, (unsigned long long)-42, 5},
	{"-1", 10, ALL, 0xffffffffffffffffULL, 2},
	{" +7", 10, ALL, 7, 3},
	{"\t\n\v\f\r 42", 10, ALL, 42, 8},
	{"\xa0" "5", 10, ALL, 5, 2}, /* the no-break space is white space */
	{"\b5", 10, ALL, 0, 0},      /* backspace is not */
	{"", 10, ALL, 0, 0},
	{"abc", 10, ALL, 0, 0},
	{"  abc", 10, ALL, 0, 2}, /* after the white space, though nothing follows */
	{"   ", 10, ALL, 0, 3},
	{"-", 10, ALL, 0, 1},
	{"+", 10, ALL, 0, 1},
	{"  -x", 10, ALL, 0, 3}, /* at the x */
	{"- 5", 10, ALL, 0, 1},  /* no white space after the sign */
	{"--5", 10, ALL, 0, 1},

	/* Base 0: the prefix decides. */
	{"0x1f", 0, ALL, 31, 4},
	{"0X1F", 0, ALL, 31, 4},
	{"0755", 0, ALL, 493, 4},
	{"09", 0, ALL, 0, 1},
	{"0", 0, ALL, 0, 1},
	{"0xg", 0, ALL, 0, 2},  /* a lone prefix is taken: past the x */
	{"0x", 0, ALL, 0, 2},
	{"-0x10", 0, ALL, (unsigned long long)-16, 5},
	{"123", 0, ALL, 123, 3},

	/* Base 8: a leading 0 is just a digit, no x is looked at. */
	{"0777", 8, ALL, 511, 4},
	{"78", 8, ALL, 7, 1},
	{"0x10", 8, ALL, 0, 1},

	/* Base 10: no prefix at all. */
	{"012", 10, ALL, 12, 3},
	{"0x1f", 10, ALL, 0, 1},
	{"9a", 10, ALL, 9, 1},

	/* Base 16: letters of either case, "0x" optional. */
	{"0x1f", 16, ALL, 31, 4},
	{"1f", 16, ALL, 31, 2},
	{"DeadBeef", 16, ALL, 0xdeadbeef, 8},
	{"0x123456789abcdef0", 16, ALL, 0x123456789abcdef0ULL, 18},
	{"fg", 16, ALL, 15, 1},
	{"0x", 16, ALL, 0, 2},
	{"0X", 16, ALL, 0, 2},

	/* Base 36: the last letters; the characters next to the letter
	   ranges are no digits. */
	{"z", 36, ALL, 35, 1},
	{"Z", 36, ALL, 35, 1},
	{"Hello", 36, ALL, 29234652, 5},
	{"zz@", 36, ALL, 1295, 2},
	{"z`", 36, ALL, 35, 1},
	{"z[", 36, ALL, 35, 1},
	{"z{", 36, ALL, 35, 1},
	{"z\xc1", 36, ALL, 35, 1}, /* a Latin-1 letter */

	/* The base is not checked: digits count while below it. */
	{"zz{", 100, ALL, 3535, 2},
	{"5", -1, ALL, 0, 0},
	{"001", 1, ALL, 0, 2},
	{"12", 2, ALL, 1, 1},

	/* Wrap-around modulo 2^64, no notice. */
	{"18446744073709551615", 10, ALL, 0xffffffffffffffffULL, 20},
	{"18446744073709551616", 10, ALL, 0, 20},
	{"18446744073709551617", 10, ALL, 1, 20},
	{"-18446744073709551615", 10, ALL, 1, 21},
	{"-9223372036854775808", 10, ALL, 0x8000000000000000ULL, 20},
	{"ffffffffffffffff", 16, ALL, 0xffffffffffffffffULL, 16},
	{"10000000000000001", 16, ALL, 1, 17},
	{"4294967297", 10, ALL, 4294967297ULL, 10},
	{"2147483648", 10, ALL, 2147483648ULL, 10},
	{"99999999999999999999", 10, ALL, 0x6bc75e2d630fffffULL, 20}, /* 10^20 - 1 mod 2^64 */

	/* The character budget: white space, a sign and a prefix count too. */
	{"12345", 10, 3, 123, 3},
	{"  12", 10, 3, 1, 3},
	{"5", 10, 0, 0, 0},
	{" 5", 10, 1, 0, 1},
	{"-5", 10, 1, 0, 1},
	{"-5", 10, 2, (unsigned long long)-5, 2},
	{"0x1f", 16, 1, 0, 1}, /* too short for the prefix: the 0 is a digit */
	{"0x1f", 16, 2, 0, 2},
	{"0x1f", 16, 3, 1, 3},
	{"0x1f", 0, 1, 0, 1},
	{"0755", 0, 2, 7, 2},
	{"1234567890123", 10, 10, 1234567890, 10},
	{"123456789012345678901", 10, 20, 12345678901234567890ULL, 20},
};

static void check_case(const struct parse_case *t)
{
	unsigned long long want = t->value;
	char *end = (char *)1;
	intmax_t s;
	CHECK_EQ(scan_unsigned_n(t->text, &end, t->base, t->limit), want);
	CHECK_EQ(end - t->text, t->end);
	end = (char *)1;
	s = scan_signed_n(t->text, &end, t->base, t->limit);
	CHECK_EQ((unsigned long long)s, want);
	CHECK_EQ(end - t->text, t->end);
	CHECK_EQ(scan_unsigned_n(t->text, 0, t->base, t->limit), want);
	if (t->limit != ALL)
		return;

	/* Every front-end is the same call with no limit; int and long keep
	   the low 32 bits. */
	end = (char *)1;
	CHECK_EQ(strtoull(t->text, &end, t->base), want);
	CHECK_EQ(end - t->text, t->end);
	end = (char *)1;
	CHECK_EQ((unsigned long long)strtoll(t->text, &end, t->base), want);
	CHECK_EQ(end - t->text, t->end);
	end = (char *)1;
	CHECK_EQ(strtoumax(t->text, &end, t->base), want);
	CHECK_EQ(end - t->text, t->end);
	end = (char *)1;
	CHECK_EQ((unsigned long long)strtoimax(t->text, &end, t->base), want);
	CHECK_EQ(end - t->text, t->end);
	end = (char *)1;
	CHECK_EQ(strtol(t->text, &end, t->base), (long)(unsigned long)want);
	CHECK_EQ(end - t->text, t->end);
	end = (char *)1;
	CHECK_EQ(strtoul(t->text, &end, t->base), (unsigned long)want);
	CHECK_EQ(end - t->text, t->end);
	CHECK_EQ(strtol(t->text, 0, t->base), (long)(unsigned long)want);
	if (t->base == 10) {
		CHECK_EQ(atoi(t->text), (int)(unsigned)want);
		CHECK_EQ(atol(t->text), (long)(unsigned long)want);
		CHECK_EQ((unsigned long long)atoll(t->text), want);
	}
}

/* A row's second label part: "base 16, limit 5" ("base 16" for ALL). */
static const char *base_and_limit(char *out, size_t size, int base, size_t limit)
{
	size_t n;
	test_number(out, size, "base ", base);
	n = h_len(out);
	if (limit != ALL)
		test_number(out + n, size - n, ", limit ", (long long)limit);
	return out;
}

static void test_cases(void)
{
	size_t i;
	char detail[48];
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		test_case2(cases[i].text, base_and_limit(detail, sizeof detail, cases[i].base, cases[i].limit));
		check_case(&cases[i]);
	}
	test_case(0);
}

/* The 32-bit readers keep the low half, whatever the sign: no clamping
   to LONG_MAX and no ERANGE. */
static void test_low_half(void)
{
	errno = 0;
	CHECK_EQ(strtol("4294967297", 0, 10), 1);
	CHECK_EQ(strtol("2147483648", 0, 10), -2147483647L - 1);
	CHECK_EQ(strtol("-2147483649", 0, 10), 2147483647L);
	CHECK_EQ(strtoul("-1", 0, 10), 0xffffffffUL);
	CHECK_EQ(strtoul("0x100000005", 0, 0), 5);
	CHECK_EQ(atoi("4294967295"), -1);
	CHECK_EQ(strtoll("9223372036854775808", 0, 10), (long long)0x8000000000000000ULL);
	CHECK_ERRNO(0);
}

/* Before a digit, only white space and the signs are passed over: every
   byte value in front of a 7. */
static void test_leading_byte(void)
{
	int c;
	for (c = 1; c < 256; c++) {
		char text[3] = {(char)c, '7', 0};
		char *end;
		unsigned long long want = 0;
		long stop = 0;
		char label[24];
		test_case(test_number(label, sizeof label, "leading byte ", c));
		if ((c >= 9 && c <= 13) || c == ' ' || c == 0xa0 || c == '+')
			want = 7, stop = 2;
		else if (c == '-')
			want = (unsigned long long)-7, stop = 2;
		else if (c >= '0' && c <= '9')
			want = (unsigned long long)(c - '0') * 10 + 7, stop = 2;
		CHECK_EQ(scan_unsigned_n(text, &end, 10, ALL), want);
		CHECK_EQ(end - text, stop);
	}
	test_case(0);
}

/* A budget of n reads n characters at the most: each text is put, with
   no terminator, right before a PROT_NONE page and parsed with n its
   length.  One read too many ends the child with SIGSEGV. */
static const struct budget_case {
	const char *text;
	int base;
	unsigned long long value;
} budget_cases[] = {
	{"12345", 10, 12345},
	{"   ", 10, 0},
	{"  -", 10, 0},
	{"+", 10, 0},
	{"0", 0, 0},  /* no look at a second character for the prefix */
	{"0", 16, 0},
	{"0x", 16, 0},
	{"0x", 0, 0},
	{"-0x1f", 0, (unsigned long long)-31},
	{"0777", 0, 511},
	{"zzzz", 36, 1679615},
	{"123456789012", 10, 123456789012ULL},
	{"", 10, 0},
};
static const struct budget_case *budget_now;

static void parse_at_guard(void)
{
	size_t n = h_len(budget_now->text);
	char *p = guard_bytes(budget_now->text, n), *end;
	test_failures = 0; /* the child's status tells of its own checks only */
	CHECK_EQ(scan_unsigned_n(p, &end, budget_now->base, n), budget_now->value);
	CHECK_EQ(end - p, (long)n);
}

static void test_budget(void)
{
	size_t i;
	for (i = 0; i < sizeof budget_cases / sizeof *budget_cases; i++) {
		int st;
		budget_now = &budget_cases[i];
		test_case(budget_now->text);
		st = run_child(parse_at_guard);
		CHECK(EXITED_WITH(st, 0));
	}
	test_case(0);
}

int main(void)
{
	test_cases();
	test_low_half();
	test_leading_byte();
	test_budget();
	return test_end();
}
