/* strtold: long double is IBM's pair of doubles here, so the result is
 * two halves: the double nearest the text, and the double nearest what
 * that leaves (+0 when nothing is left).  Halves as bits, errno and where
 * reading stops, for the cases where the low part shows: ties at either
 * half, remainders far below the high part, the edge of overflow, values
 * below the least normal long double (2^-969) and low parts below the
 * least normal double.  The comparison with GNU libc over generated texts
 * is strtold_glibc.sh. */
#include "harness.h"
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#define INF 0x7ff0000000000000ULL

static const struct pair_case {
	const char *text;
	unsigned long long high, low;
	int range; /* sets ERANGE */
	int end;   /* characters read */
} cases[] = {
	{"0.1", 0x3fb999999999999aULL, 0xbc5999999999999aULL, 0, 3},
	{"-0.1", 0xbfb999999999999aULL, 0x3c5999999999999aULL, 0, 4},
	{"1", 0x3ff0000000000000ULL, 0, 0, 1},
	{"-1", 0xbff0000000000000ULL, 0, 0, 2}, /* the low part of an exact value is +0 */
	{"1e23", 0x44b52d02c7e14af6ULL, 0x4160000000000000ULL, 0, 4},
	{"3.14159265358979323846264338327950288", 0x400921fb54442d18ULL, 0x3ca1a62633145c07ULL, 0, 37},
	{"  +.5e-3x", 0x3f40624dd2f1a9fcULL, 0xbbc89374bc6a7efaULL, 0, 8},
	/* 2^53 + 1: the high part ties to even, the low part holds the 1 */
	{"9007199254740993", 0x4340000000000000ULL, 0x3ff0000000000000ULL, 0, 16},
	/* hexadecimal: a tie below and above, a remainder far down */
	{"0x1.00000000000008p0", 0x3ff0000000000000ULL, 0x3ca0000000000000ULL, 0, 20},
	{"0x1.00000000000018p0", 0x3ff0000000000002ULL, 0xbca0000000000000ULL, 0, 20},
	{"0x1.00000000000000000001p0", 0x3ff0000000000000ULL, 0x3af0000000000000ULL, 0, 26},
	{"-0x1.000000000000000000000000000000001p0", 0xbff0000000000000ULL, 0xb7b0000000000000ULL, 0, 40},
	/* The largest pairs: the high part is the double nearest, so no
	 * overflow until the value reaches DBL_MAX + 2^970. */
	{"1.7976931348623158e308", 0x7fefffffffffffffULL, 0x7c8d746c0b29879dULL, 0, 22},
	{"0x7ffffffffffffdfffffffffffffp917", 0x7fefffffffffffffULL, 0x7c8fffffffffffffULL, 0, 33},
	{"-0xfffffffffffffbfffffffffffffp916", 0xffefffffffffffffULL, 0xfc90000000000000ULL, 0, 34},
	{"0x1.fffffffffffff8p1023", INF, 0, 1, 23},
	{"1e400", INF, 0, 1, 5},
	{"-inf", 0x8000000000000000ULL | INF, 0, 0, 4},
	{"-nan", 0xfff8000000000000ULL, 0, 0, 4},
	{"nan(123)", 0x7ff800000000007bULL, 0, 0, 8},
	/* At or above 2^-969 no ERANGE, even when the low part is below the
	 * least normal double and rounded (to 2^-1073 here, from 1.5 units). */
	{"3e-292", 0x0367f338afb1e1b5ULL, 0x800b128e45462bc5ULL, 0, 6},
	{"0x4000000000000000000000000001p-1070", 0x03f0000000000000ULL, 0x10, 0, 36},
	{"0x80000000000000000000000000003p-1075", 0x03f0000000000000ULL, 0x2, 0, 37},
	/* Below 2^-969: ERANGE when the pair is inexact, not when exact. */
	{"1e-300", 0x01a56e1fc2f8f359ULL, 0x80000000004d6491ULL, 1, 6},
	{"0x400000000000000001p-1070", 0x0170000000000000ULL, 0x10, 0, 26},
	{"0x1.0000000000001p-1022", 0x0010000000000001ULL, 0, 0, 23},
	{"2.2250738585072014e-308", 0x0010000000000000ULL, 0, 1, 23},
	{"0x1.fffffffffffffffffffffffffffffffp-1000", 0x0180000000000000ULL, 0, 1, 41},
	{"4.9406564584124654e-324", 1, 0, 1, 23},
	{"0x1p-1075", 0, 0, 1, 9}, /* half the least subnormal: to even, 0 */
	{"1e-400", 0, 0, 1, 6},
	{" -x", 0, 0, 0, 0},
};

static void check_case(const char *label, const char *text, unsigned long long high,
		       unsigned long long low, int range, int length)
{
	char *s = guard_string(text), *end;
	test_case(label);
	errno = 0;
	long double ld = strtold(s, &end);
	unsigned long long parts[2];
	memcpy(parts, &ld, sizeof parts);
	CHECK_EQ(parts[0], high);
	CHECK_EQ(parts[1], low);
	CHECK_EQ(errno, range ? ERANGE : 0);
	CHECK_EQ(end - s, length);
}

/* The decimal digits of k * base^n, most significant first. */
static int power_digits(char *out, unsigned k, unsigned base, int n)
{
	static unsigned char d[1200];
	int len = 0;
	for (; k; k /= 10)
		d[len++] = k % 10;
	for (int i = 0; i < n; i++) {
		unsigned carry = 0;
		for (int j = 0; j < len; j++) {
			unsigned t = d[j] * base + carry;
			d[j] = t % 10;
			carry = t / 10;
		}
		for (; carry; carry /= 10)
			d[len++] = carry % 10;
	}
	for (int j = 0; j < len; j++)
		out[j] = '0' + d[len - 1 - j];
	return len;
}

/* 2^1000 + k/2 * 2^-1074, exactly: 1 377 significant digits, all of which
 * count, since the low part's halfway points lie this far down. */
static void far_ties(void)
{
	static const struct {
		unsigned k;
		const char *tail;
		unsigned long long low;
	} ties[] = {
		{5, "", 2},   /* 2.5 units: to even */
		{5, "1", 3},  /* just above */
		{3, "", 2},   /* 1.5 units: to even */
		{3, "-", 1},  /* just below (the last digit lowered, nines after) */
	};
	static char text[1500];
	for (size_t i = 0; i < sizeof ties / sizeof *ties; i++) {
		int n = power_digits(text, 1, 2, 1000);
		text[n++] = '.';
		char fraction[1100];
		int f = power_digits(fraction, ties[i].k, 5, 1075);
		memset(text + n, '0', 1075 - f);
		memcpy(text + n + 1075 - f, fraction, f);
		n += 1075;
		text[n] = 0;
		if (ties[i].tail[0] == '-') {
			text[n - 1]--;
			memset(text + n, '9', 20);
			text[n + 20] = 0;
		} else {
			strcpy(text + n, ties[i].tail);
		}
		check_case(ties[i].tail[0] ? "2^1000 and a unit's fraction, off the tie" : "2^1000 and a unit's fraction",
			   text, 0x7e70000000000000ULL, ties[i].low, 0, (int)strlen(text));
	}
}

/* The pair arrives in f1 and f2: the sum of the halves holds the low
 * part's bits, which a double would lose. */
static void arithmetic(void)
{
	volatile long double ld = strtold("0x1.00000000000000000001p0", NULL);
	CHECK(ld != 1.0L);
	CHECK(ld - 1 == 0x1p-80L);
	CHECK(strtold("0.1", NULL) == 0.1L);
}

int main(void)
{
	for (size_t i = 0; i < sizeof cases / sizeof *cases; i++)
		check_case(cases[i].text, cases[i].text, cases[i].high, cases[i].low, cases[i].range,
			   cases[i].end);
	far_ties();
	test_case(0);
	arithmetic();
	return test_end();
}
