/* The time-span parsers: scaling of the fraction, digits past the
 * precision dropped, where reading stops, and negative spans kept with a
 * fraction in range. */
#include "harness.h"
#include <tinyrt/parse.h>

static const struct span_case {
	const char *text;
	long end; /* offset of the first character not read */
	long ts_sec, nsec; /* what parse_timespec stores */
	long tv_sec, usec; /* what parse_timeval stores */
} cases[] = {
	{"2.25", 4, 2, 250000000, 2, 250000},
	{"3", 1, 3, 0, 3, 0},
	{".5", 2, 0, 500000000, 0, 500000},
	{"5.", 2, 5, 0, 5, 0}, /* after the point */
	{"1.1234567891", 12, 1, 123456789, 1, 123456},
	{"0.000000001", 11, 0, 1, 0, 0},
	{"0.000001", 8, 0, 1000, 0, 1},
	{"0.999999999", 11, 0, 999999999, 0, 999999},
	{"1.5s", 3, 1, 500000000, 1, 500000},
	{"  7.125 ", 7, 7, 125000000, 7, 125000},
	{"+2.5", 4, 2, 500000000, 2, 500000},
	{"abc", 0, 0, 0, 0, 0},
	{"", 0, 0, 0, 0, 0},
	{"4294967297.5", 12, 1, 500000000, 1, 500000}, /* seconds keep their low 32 bits */
	/* Only digits right after the point are a fraction. */
	{"1. 5", 2, 1, 0, 1, 0},
	{"1.-5", 2, 1, 0, 1, 0},
	{"1.+5", 2, 1, 0, 1, 0},
	{"1..5", 2, 1, 0, 1, 0},
	/* A negative span borrows a second so that the fraction stays in
	   range: -1.5 is -2 seconds and a half. */
	{"-1.5", 4, -2, 500000000, -2, 500000},
	{"-0.5", 4, -1, 500000000, -1, 500000},
	{" -1.25", 6, -2, 750000000, -2, 750000},
	{"-0.000000001", 12, -1, 999999999, 0, 0}, /* in microseconds, no fraction: -0 */
	{"-2", 2, -2, 0, -2, 0},
	{"-1.0", 4, -1, 0, -1, 0},
	{"-.5", 3, -1, 500000000, -1, 500000},
};

int main(void)
{
	size_t i;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		const struct span_case *t = &cases[i];
		struct timespec ts = {-7, -7};
		struct timeval tv = {-7, -7};
		test_case(t->text);
		CHECK_EQ(parse_timespec(t->text, &ts) - t->text, t->end);
		CHECK_EQ(ts.tv_sec, t->ts_sec);
		CHECK_EQ(ts.tv_nsec, t->nsec);
		CHECK_EQ(parse_timeval(t->text, &tv) - t->text, t->end);
		CHECK_EQ(tv.tv_sec, t->tv_sec);
		CHECK_EQ(tv.tv_usec, t->usec);
	}
	test_case(0);
	return test_end();
}
