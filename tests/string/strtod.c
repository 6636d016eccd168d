/* strtod, strtof, strtold and atof: values as bits, where reading stops
 * and ERANGE, for the forms a text can take and the values at the edges
 * of the formats (the comparison with GNU libc over generated texts is
 * strtod_glibc.sh).  Inputs end at a PROT_NONE page, so that a read past
 * the text's end ends the test. */
#include "harness.h"
#include <errno.h>
#include <stdlib.h>
#include <string.h>

static unsigned long long bits_of(double d)
{
	unsigned long long b;
	memcpy(&b, &d, 8);
	return b;
}

static unsigned bits_of_float(float f)
{
	unsigned b;
	memcpy(&b, &f, 4);
	return b;
}

#define INF 0x7ff0000000000000ULL
#define QNAN 0x7ff8000000000000ULL
#define NEG 0x8000000000000000ULL
#define FINF 0x7f800000u
#define FQNAN 0x7fc00000u

static const struct value_case {
	const char *text;
	unsigned long long bits; /* strtod's */
	int range;               /* strtod sets ERANGE */
	unsigned fbits;          /* strtof's */
	int frange;
	int end; /* characters read */
} cases[] = {
	/* Plain values, signs, white space, where reading stops. */
	{"1", 0x3ff0000000000000ULL, 0, 0x3f800000u, 0, 1},
	{"  -2.5e0x", 0xc004000000000000ULL, 0, 0xc0200000u, 0, 8},
	{"\t\n+.5", 0x3fe0000000000000ULL, 0, 0x3f000000u, 0, 5},
	{"0.1", 0x3fb999999999999aULL, 0, 0x3dcccccdu, 0, 3},
	{"1e23", 0x44b52d02c7e14af6ULL, 0, 0x65a96816u, 0, 4},
	{"123456789012345678901234567890", 0x45f8ee90ff6c373eULL, 0, 0x6fc77488u, 0, 30},
	{"-0", NEG, 0, 0x80000000u, 0, 2},
	{"0e999999999999", 0, 0, 0, 0, 14},
	{"000.000e-5", 0, 0, 0, 0, 10},
	{"1.", 0x3ff0000000000000ULL, 0, 0x3f800000u, 0, 2},
	{"1e", 0x3ff0000000000000ULL, 0, 0x3f800000u, 0, 1}, /* no digit after e: the 1 alone */
	{"1e+", 0x3ff0000000000000ULL, 0, 0x3f800000u, 0, 1},
	{"1e-x", 0x3ff0000000000000ULL, 0, 0x3f800000u, 0, 1},
	{"1..2", 0x3ff0000000000000ULL, 0, 0x3f800000u, 0, 2},
	/* No number: nothing read, not even the white space or the sign. */
	{"", 0, 0, 0, 0, 0},
	{"  -", 0, 0, 0, 0, 0},
	{" .", 0, 0, 0, 0, 0},
	{".e1", 0, 0, 0, 0, 0},
	{"e1", 0, 0, 0, 0, 0},
	{"+-1", 0, 0, 0, 0, 0},
	{"in", 0, 0, 0, 0, 0},
	{"\b1", 0, 0, 0, 0, 0}, /* backspace is not white space */

	/* Halfway points go to the even neighbour; a digit past them decides. */
	{"9007199254740993", 0x4340000000000000ULL, 0, 0x5a000000u, 0, 16},  /* 2^53 + 1 */
	{"9007199254740995", 0x4340000000000002ULL, 0, 0x5a000000u, 0, 16},  /* 2^53 + 3 */
	{"9007199254740993.000000000000000000000000000001", 0x4340000000000001ULL, 0, 0x5a000000u, 0, 47},
	{"16777217", 0x4170000010000000ULL, 0, 0x4b800000u, 0, 8},           /* 2^24 + 1 */
	{"16777219", 0x4170000030000000ULL, 0, 0x4b800002u, 0, 8},
	/* 2.2250738585072011e-308 rounds down below the least normal value. */
	{"2.2250738585072011e-308", 0x000fffffffffffffULL, 1, 0, 1, 23},
	{"2.2250738585072014e-308", 0x0010000000000000ULL, 0, 0, 1, 23},

	/* Overflow and underflow. */
	{"1.7976931348623157e308", 0x7fefffffffffffffULL, 0, FINF, 1, 22},
	{"1.7976931348623158e308", 0x7fefffffffffffffULL, 0, FINF, 1, 22},
	{"1.7976931348623159e308", INF, 1, FINF, 1, 22},
	{"-1e400", NEG | INF, 1, 0x80000000u | FINF, 1, 6},
	{"1e99999999999999999999", INF, 1, FINF, 1, 22},
	{"3.4028234e38", 0x47efffffd586b834ULL, 0, 0x7f7fffffu, 0, 12},
	{"3.4028236e38", 0x47effffff514a7bcULL, 0, FINF, 1, 12},
	{"4.9406564584124654e-324", 1, 1, 0, 1, 23},
	{"2.4703282292062327e-324", 0, 1, 0, 1, 23}, /* below half the least subnormal */
	{"2.4703282292062328e-324", 1, 1, 0, 1, 23}, /* above it */
	{"1e-400", 0, 1, 0, 1, 6},
	{"-1e-99999999999999", NEG, 1, 0x80000000u, 1, 18},
	{"1.4e-45", 0x369ff868bf4d956aULL, 0, 1, 1, 7},
	{"1e-46", 0x366244ce242c5561ULL, 0, 0, 1, 5},

	/* Hexadecimal. */
	{"0x1p0", 0x3ff0000000000000ULL, 0, 0x3f800000u, 0, 5},
	{"0X1.8P+1", 0x4008000000000000ULL, 0, 0x40400000u, 0, 8},
	{"0x.8", 0x3fe0000000000000ULL, 0, 0x3f000000u, 0, 4},
	{"0xAbC.dEf", 0x40a579bde0000000ULL, 0, 0x452bcdefu, 0, 9},
	{"0x1p", 0x3ff0000000000000ULL, 0, 0x3f800000u, 0, 3},
	{"0x1p-", 0x3ff0000000000000ULL, 0, 0x3f800000u, 0, 3},
	{"0x", 0, 0, 0, 0, 1},   /* the 0 alone */
	{"0x.p1", 0, 0, 0, 0, 1},
	{"0xg", 0, 0, 0, 0, 1},
	{"0x1.fffffffffffff8p0", 0x4000000000000000ULL, 0, 0x40000000u, 0, 20}, /* a tie, odd: up */
	{"0x1.fffffffffffff7ffffffffp0", 0x3fffffffffffffffULL, 0, 0x40000000u, 0, 28},
	{"0x1.00000000000008p0", 0x3ff0000000000000ULL, 0, 0x3f800000u, 0, 20},  /* a tie, even: down */
	{"0x1.000000000000080000000000000000001p0", 0x3ff0000000000001ULL, 0, 0x3f800000u, 0, 39},
	{"0x1p-1074", 1, 0, 0, 1, 9},   /* exact: no range error */
	{"0x1p-1075", 0, 1, 0, 1, 9},
	{"0x1.8p-1075", 1, 1, 0, 1, 11},
	{"0x1.fffffffffffffcp-1023", 0x0010000000000000ULL, 1, 0, 1, 24}, /* tiny before rounding */
	{"0x1p-149", 0x36a0000000000000ULL, 0, 1, 0, 8},
	{"0x1.fffffffffffff8p1023", INF, 1, FINF, 1, 23},
	{"0x1p-99999999999", 0, 1, 0, 1, 16},

	/* Infinities and NaNs. */
	{"inf", INF, 0, FINF, 0, 3},
	{"-INFINITY", NEG | INF, 0, 0x80000000u | FINF, 0, 9},
	{"infinit", INF, 0, FINF, 0, 3},
	{"nan", QNAN, 0, FQNAN, 0, 3},
	{"-NaN", NEG | QNAN, 0, 0x80000000u | FQNAN, 0, 4},
	{"nan(", QNAN, 0, FQNAN, 0, 3},
	{"nan(a b)", QNAN, 0, FQNAN, 0, 3},
	{"nan()", QNAN, 0, FQNAN, 0, 5},
	{"nan(123)", QNAN | 123, 0, FQNAN | 123, 0, 8},
	{"nan(0x1f)", QNAN | 31, 0, FQNAN | 31, 0, 9},
	{"nan(abc_9)", QNAN, 0, FQNAN, 0, 10},
};

static void check_case(const struct value_case *c)
{
	char *s = guard_string(c->text), *end;
	test_case(c->text);
	errno = 0;
	CHECK_EQ(bits_of(strtod(s, &end)), c->bits);
	CHECK_EQ(errno, c->range ? ERANGE : 0);
	CHECK_EQ(end - s, c->end);
	errno = 0;
	CHECK_EQ(bits_of_float(strtof(s, &end)), c->fbits);
	CHECK_EQ(errno, c->frange ? ERANGE : 0);
	CHECK_EQ(end - s, c->end);
	/* strtold's long double holds strtod's double and a low part of 0 */
	errno = 0;
	long double ld = strtold(s, &end);
	unsigned long long parts[2];
	memcpy(parts, &ld, sizeof parts);
	CHECK_EQ(parts[0], c->bits);
	CHECK_EQ(parts[1], 0);
	CHECK_EQ(errno, c->range ? ERANGE : 0);
	CHECK_EQ(end - s, c->end);
	CHECK_EQ(bits_of(strtod(s, NULL)), c->bits);
	CHECK_EQ(bits_of(atof(s)), c->bits);
}

/* A mantissa of many digits: the digits past the 800th only count by
 * being nonzero. */
static void long_mantissas(void)
{
	static char text[1200];
	/* 2^53 + 1, then 900 zeros and a 1: just above the halfway point */
	strcpy(text, "9007199254740993.");
	size_t n = strlen(text);
	memset(text + n, '0', 900);
	text[n + 900] = 0;
	test_case("2^53 + 1 and 900 zeros");
	CHECK_EQ(bits_of(strtod(text, NULL)), 0x4340000000000000ULL);
	text[n + 900] = '1';
	text[n + 901] = 0;
	test_case("2^53 + 1, 900 zeros and a 1");
	CHECK_EQ(bits_of(strtod(text, NULL)), 0x4340000000000001ULL);
	/* 1000 digits of 1: the value is 1.11...e999 */
	memset(text, '1', 1000);
	strcpy(text + 1000, "e-1000");
	test_case("1000 ones e-1000");
	char *end;
	CHECK_EQ(bits_of(strtod(text, &end)), 0x3fbc71c71c71c71cULL);
	CHECK_EQ(end - text, 1006);
	test_case(0);
}

/* The value comes back in the caller's floating-point register: use it in
 * arithmetic. */
static void arithmetic(void)
{
	volatile double d = strtod("1.5", NULL);
	CHECK(d * 2 == 3.0);
	volatile float f = strtof("0.25", NULL);
	CHECK(f * 4 == 1.0f);
	volatile long double ld = strtold("2", NULL);
	CHECK(ld + 1 == 3.0L);
	CHECK(atof("-8") == -8.0);
}

int main(void)
{
	for (size_t i = 0; i < sizeof cases / sizeof *cases; i++)
		check_case(&cases[i]);
	test_case(0);
	long_mantissas();
	arithmetic();
	return test_end();
}
