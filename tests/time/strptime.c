/* strptime's rules as POSIX gives them, on every kernel: the end of what
 * was read, the two-digit year's pivot, the century, the 12-hour clock,
 * white space matching any amount, names in any case, and the week day
 * and day of the year worked out from a date.  (tests/time/strptime_glibc.sh
 * compares thousands of cases with GNU libc.) */
#include <string.h>
#include <time.h>

#include "harness.h"

static const struct {
	const char *format, *text;
	int read; /* -1: no match */
	int year, mon, mday, hour, min, sec, wday, yday;
} cases[] = {
	{"%Y-%m-%d", "2024-02-29 rest", 10, 124, 1, 29, 0, 0, 0, 4, 59},
	{"%y", "69", 2, 69, 0, 0, 0, 0, 0, 0, -1},
	{"%y", "68", 2, 168, 0, 0, 0, 0, 0, 0, -1},
	{"%C%y", "1905", 4, 5, 0, 0, 0, 0, 0, 0, -1},
	{"%C", "21", 2, 200, 0, 0, 0, 0, 0, 0, -1},
	{"%I:%M %p", "12:05 am", 8, 0, 0, 0, 0, 5, 0, 0, 0},
	{"%I:%M %p", "12:05 PM", 8, 0, 0, 0, 12, 5, 0, 0, 0},
	{"%I %p", "7 pm", 4, 0, 0, 0, 19, 0, 0, 0, 0},
	{"%H%M%S", "235960", 6, 0, 0, 0, 23, 59, 60, 0, 0},
	{"%Y %m", "2001      3", 11, 101, 2, 0, 0, 0, 0, 3, 58},
	{"%d %b %Y", "01 jAnUaRy 1970", 15, 70, 0, 1, 0, 0, 0, 4, 0},
	{"%a %d %b %Y", "Sun 01 Jan 1970", 15, 70, 0, 1, 0, 0, 0, 0, 0},
	{"%Y %j", "2024 61", 7, 124, 2, 1, 0, 0, 0, 5, 60},
	{"%T", "1:2:3", 5, 0, 0, 0, 1, 2, 3, 0, 0},
	{"%m", "13", -1, 0, 0, 0, 0, 0, 0, 0, 0},
	{"%d", "32", -1, 0, 0, 0, 0, 0, 0, 0, 0},
	{"%H", "24", -1, 0, 0, 0, 0, 0, 0, 0, 0},
	{"%Y-%m", "2024/01", -1, 0, 0, 0, 0, 0, 0, 0, 0},
	{"%b", "Jun", 3, 0, 5, 0, 0, 0, 0, 0, 0},
	{"%%x", "%x", 2, 0, 0, 0, 0, 0, 0, 0, 0},
};

int main(void)
{
	unsigned i;
	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		struct tm tm;
		const char *end;
		memset(&tm, 0, sizeof tm);
		test_case2(cases[i].format, cases[i].text);
		end = strptime(cases[i].text, cases[i].format, &tm);
		if (cases[i].read < 0) {
			CHECK(end == NULL);
			continue;
		}
		CHECK(end == cases[i].text + cases[i].read);
		CHECK_EQ(tm.tm_year, cases[i].year);
		CHECK_EQ(tm.tm_mon, cases[i].mon);
		CHECK_EQ(tm.tm_mday, cases[i].mday);
		CHECK_EQ(tm.tm_hour, cases[i].hour);
		CHECK_EQ(tm.tm_min, cases[i].min);
		CHECK_EQ(tm.tm_sec, cases[i].sec);
		if (cases[i].mday)
			CHECK_EQ(tm.tm_wday, cases[i].wday);
		if (cases[i].mday || cases[i].yday > 0)
			CHECK_EQ(tm.tm_yday, cases[i].yday);
	}
	test_case(0);
	return test_end();
}
