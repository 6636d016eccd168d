/* Time conversions: gmtime_r against a calendar counted day by day from
 * 1970 out to both ends of a 32-bit time_t, with timegm and mktime
 * taking every result back to its second; normalisation of fields out of
 * range; the fixed offsets TZ can name; strftime of every conversion as a
 * table, and its result when the text does not fit. */
#include "harness.h"
#include <errno.h>
#include <limits.h>
#include <string.h>
#include <time.h>

static int is_leap(int y)
{
	return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

static int month_days(int y, int m)
{
	static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
	return days[m] + (m == 1 && is_leap(y));
}

/* The date of day `day` (since 1970) as a walk from 1970 has it. */
struct date {
	int year, mon, mday, wday, yday;
};

static void check_day(long day, const struct date *d)
{
	long secs = ((day * 7919) % 86400 + 86400) % 86400; /* a time of day that moves */
	time_t t;
	struct tm tm;
	char label[24];

	test_case(test_number(label, sizeof label, "day ", day));
	if (day == 24855) /* the last day stops at 03:14:07 */
		secs = secs % 11647;
	if (day == -24856) /* the first starts at 20:45:52 */
		secs = 74752 + secs % (86400 - 74752);
	t = (time_t)(day * 86400 + secs);
	CHECK(gmtime_r(&t, &tm) == &tm);
	CHECK_EQ(tm.tm_year + 1900, d->year);
	CHECK_EQ(tm.tm_mon, d->mon);
	CHECK_EQ(tm.tm_mday, d->mday);
	CHECK_EQ(tm.tm_wday, d->wday);
	CHECK_EQ(tm.tm_yday, d->yday);
	CHECK_EQ(tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec, secs);
	CHECK(tm.tm_min < 60 && tm.tm_sec < 60 && tm.tm_isdst == 0 && tm.tm_gmtoff == 0);
	CHECK_EQ(timegm(&tm), t);
	CHECK_EQ(mktime(&tm), t); /* TZ is not set: local time is UTC */
	test_case(0);
}

static void test_calendar(void)
{
	struct date d = {1970, 0, 1, 4, 0};
	long day;
	for (day = 0; day <= 24855; day++) {
		if (day % 7 == 0 || day == 24855 || is_leap(d.year))
			check_day(day, &d);
		d.wday = (d.wday + 1) % 7;
		d.yday++;
		if (++d.mday > month_days(d.year, d.mon)) {
			d.mday = 1;
			if (++d.mon == 12) {
				d.mon = 0;
				d.year++;
				d.yday = 0;
			}
		}
	}
	d.year = 1970, d.mon = 0, d.mday = 1, d.wday = 4, d.yday = 0;
	for (day = 0; day >= -24856; day--) {
		if (day % 7 == 0 || day == -24856 || is_leap(d.year))
			check_day(day, &d);
		d.wday = (d.wday + 6) % 7;
		d.yday--;
		if (--d.mday == 0) {
			if (--d.mon < 0) {
				d.mon = 11;
				d.year--;
				d.yday = 365 + is_leap(d.year) - 1;
				d.mday = 31;
				continue;
			}
			d.mday = month_days(d.year, d.mon);
		}
	}
}

static struct tm fields(int year, int mon, int mday, int hour, int min, int sec)
{
	struct tm tm;
	memset(&tm, 0, sizeof tm);
	tm.tm_year = year - 1900;
	tm.tm_mon = mon;
	tm.tm_mday = mday;
	tm.tm_hour = hour;
	tm.tm_min = min;
	tm.tm_sec = sec;
	return tm;
}

static void test_edges(void)
{
	time_t t = INT_MAX;
	struct tm tm, *p;

	p = gmtime(&t);
	CHECK(p != 0);
	CHECK_EQ(p->tm_year, 138);
	CHECK_EQ(p->tm_mon, 0);
	CHECK_EQ(p->tm_mday, 19);
	CHECK_EQ(p->tm_hour * 10000 + p->tm_min * 100 + p->tm_sec, 31407);
	CHECK_STR(p->tm_zone, "UTC");
	t = INT_MIN;
	CHECK(gmtime_r(&t, &tm) != 0);
	CHECK_EQ(tm.tm_year, 1);
	CHECK_EQ(tm.tm_mon * 100 + tm.tm_mday, 1113);
	CHECK_EQ(tm.tm_wday, 5);

	/* one second past either end is not a time_t */
	tm = fields(2038, 0, 19, 3, 14, 8);
	errno = 0;
	CHECK_FAILS(mktime(&tm), EOVERFLOW);
	tm = fields(1901, 11, 13, 20, 45, 51);
	CHECK_EQ(timegm(&tm), -1);
	tm = fields(1901, 11, 13, 20, 45, 52);
	CHECK_EQ(timegm(&tm), INT_MIN);
	tm = fields(1969, 11, 31, 23, 59, 59); /* -1 is a time, not a failure */
	CHECK_EQ(timegm(&tm), -1);
	CHECK_EQ(tm.tm_wday, 3);

	/* fields out of range are carried and brought back into range */
	tm = fields(2023, 13, 29, 24, 0, 0); /* month 13: February 2024 */
	CHECK_EQ(timegm(&tm), 1709251200); /* 2024-03-01 00:00 */
	CHECK_EQ(tm.tm_mon * 100 + tm.tm_mday, 201);
	CHECK_EQ(tm.tm_yday, 60);
	tm = fields(2000, -1, 1, 0, 0, -1); /* December 1999, one second early */
	CHECK_EQ(timegm(&tm), 944006399);
	CHECK_EQ(tm.tm_year * 10000 + tm.tm_mon * 100 + tm.tm_mday, 991030);
	tm = fields(2000, 2, 0, 0, 0, 0); /* day 0 of March: 29 February */
	CHECK_EQ(timegm(&tm), 951782400);
	CHECK_EQ(tm.tm_mon * 100 + tm.tm_mday, 129);
}

static void test_zones(void)
{
	static const struct {
		const char *tz; /* null: TZ unset */
		long east;
		const char *name;
	} cases[] = {
		{0, 0, "UTC"},
		{"TZ=", 0, "UTC"},
		{"TZ=UTC+2", -7200, "UTC"},
		{"TZ=<+0530>-5:30", 19800, "+0530"},
		{"TZ=CET-1CEST,M3.5.0,M10.5.0/3", 3600, "CET"},
		{"TZ=EST5:30:15", -19815, "EST"},
		{"TZ=abc-24", 86400, "abc"},
		{"TZ=:Europe/Paris", 0, "UTC"},
		{"TZ=Europe/Paris", 0, "UTC"},
		{"TZ=EST", 0, "UTC"},       /* no offset */
		{"TZ=AB+1", 0, "UTC"},      /* a name of two letters */
		{"TZ=EST25", 0, "UTC"},     /* hours beyond 24 */
		{"TZ=EST5:60", 0, "UTC"},   /* minutes beyond 59 */
		{"TZ=<+0530-5", 0, "UTC"},  /* no closing bracket */
	};
	char *env[3] = {"HOME=/", 0, 0};
	char **saved = environ;
	size_t i;
	environ = env;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		time_t t = 1000000000, back;
		struct tm tm, utc;
		test_case(cases[i].tz ? cases[i].tz : "TZ unset");
		env[1] = (char *)cases[i].tz;
		CHECK(localtime_r(&t, &tm) == &tm);
		CHECK_EQ(tm.tm_gmtoff, cases[i].east);
		CHECK_STR(tm.tm_zone, cases[i].name);
		CHECK_EQ(timezone, -cases[i].east);
		CHECK_STR(tzname[0], cases[i].name);
		CHECK_EQ(daylight, 0);
		t += cases[i].east;
		gmtime_r(&t, &utc);
		CHECK_EQ(tm.tm_mday * 86400 + tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec,
			 utc.tm_mday * 86400 + utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec);
		back = mktime(&tm);
		CHECK_EQ(back, 1000000000);
	}
	test_case(0);
	environ = saved;
}

/* Offsets of a day or more carry into the date: every field in range,
 * and mktime takes the fields back.  Near midnight, so that the carry
 * crosses a day boundary twice over. */
static void test_zone_day_carry(void)
{
	static const struct {
		const char *tz;
		time_t t;
		int year, mon, mday, hour, min, sec, wday, yday;
	} cases[] = {
		{"TZ=ABC+24:30", 0, 69, 11, 30, 23, 30, 0, 2, 363},
		{"TZ=ABC+24:59:59", 0, 69, 11, 30, 23, 0, 1, 2, 363},
		{"TZ=ABC+24:59:59", 89999, 70, 0, 1, 0, 0, 0, 4, 0},
		{"TZ=ABC-24:59:59", 0, 70, 0, 2, 0, 59, 59, 5, 1},
		{"TZ=ABC-24:59:59", 86400 - 3600, 70, 0, 2, 23, 59, 59, 5, 1},
		{"TZ=ABC-24:30", 86400 - 1800, 70, 0, 3, 0, 0, 0, 6, 2},
		{"TZ=ABC-24", 951782400 - 1, 100, 1, 29, 23, 59, 59, 2, 59}, /* 2000-02-29 */
	};
	char *env[3] = {"HOME=/", 0, 0};
	char **saved = environ;
	size_t i;
	environ = env;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		struct tm tm;
		time_t t = cases[i].t;
		test_case(cases[i].tz);
		env[1] = (char *)cases[i].tz;
		CHECK(localtime_r(&t, &tm) == &tm);
		CHECK_EQ(tm.tm_year, cases[i].year);
		CHECK_EQ(tm.tm_mon, cases[i].mon);
		CHECK_EQ(tm.tm_mday, cases[i].mday);
		CHECK_EQ(tm.tm_hour, cases[i].hour);
		CHECK_EQ(tm.tm_min, cases[i].min);
		CHECK_EQ(tm.tm_sec, cases[i].sec);
		CHECK_EQ(tm.tm_wday, cases[i].wday);
		CHECK_EQ(tm.tm_yday, cases[i].yday);
		CHECK_EQ(mktime(&tm), t);
	}
	test_case(0);
	environ = saved;
}

static void test_strftime(void)
{
	/* Saturday 1 January 2005 belongs to ISO week 53 of 2004; Monday 29
	 * December 2008 to week 1 of 2009. */
	static const struct {
		int which;
		const char *format, *text;
	} cases[] = {
		{0, "%a|%A|%b|%B|%h", "Sat|Saturday|Jan|January|Jan"},
		{0, "%c", "Sat Jan  1 00:07:09 2005"},
		{0, "%C|%y|%Y|%g|%G", "20|05|2005|04|2004"},
		{0, "%d|%e|%j|%m", "01| 1|001|01"},
		{0, "%D|%F|%x|%X|%T|%R", "01/01/05|2005-01-01|01/01/05|00:07:09|00:07:09|00:07"},
		{0, "%H|%I|%k|%l|%M|%S|%p|%P", "00|12| 0|12|07|09|AM|am"},
		{0, "%r", "12:07:09 AM"},
		{0, "%u|%w|%U|%W|%V", "6|6|00|00|53"},
		{0, "%n%t%%", "\n\t%"},
		{0, "%z|%Z|%s", "+0000|UTC|1104538029"},
		{0, "%Ec|%EY|%Od|%OH", "Sat Jan  1 00:07:09 2005|2005|01|00"},
		{1, "%a %d %b %Y %T", "Tue 22 Dec 2026 13:45:30"},
		{1, "%I|%l|%p|%j|%u|%w|%U|%W|%V|%G", "01| 1|PM|356|2|2|51|51|52|2026"},
		{2, "%A|%G|%g|%V|%U|%W|%j", "Monday|2009|09|01|52|52|364"},
		{3, "%z|%Z|%s", "+0530|+0530|1000000000"},
		{3, "%H:%M", "07:16"},
		{4, "%C|%y|%z", "19|00|-0200"},
		/* 2020 began on a Wednesday and was a leap year: 53 weeks */
		{5, "%G-W%V-%u|%g|%j|%U|%W", "2020-W53-7|20|003|01|00"},
		{6, "%G-W%V-%u|%C|%y|%a", "1999-W52-5|19|99|Fri"},
		{0, "%q|%", "%q|"}, /* unknown conversions stand as written */
		{0, "", ""},
	};
	struct tm tm[7];
	char buf[128];
	size_t i;

	tm[0] = fields(2005, 0, 1, 0, 7, 9);
	tm[1] = fields(2026, 11, 22, 13, 45, 30);
	tm[2] = fields(2008, 11, 29, 12, 0, 0);
	tm[3] = fields(2001, 8, 9, 7, 16, 40); /* 1000000000, 5:30 east */
	tm[3].tm_gmtoff = 19800;
	tm[3].tm_zone = "+0530";
	tm[4] = fields(1900, 0, 1, 0, 0, 0);
	tm[4].tm_gmtoff = -7200;
	tm[5] = fields(2021, 0, 3, 12, 0, 0);
	tm[6] = fields(1999, 11, 31, 23, 59, 59);
	for (i = 0; i < 7; i++) {
		long east = tm[i].tm_gmtoff;
		const char *zone = tm[i].tm_zone;
		timegm(&tm[i]); /* weekday, day of the year, UTC */
		if (i == 3 || i == 4) {
			tm[i].tm_gmtoff = east;
			tm[i].tm_zone = zone;
		}
	}
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		size_t n = strftime(buf, sizeof buf, cases[i].format, &tm[cases[i].which]);
		test_case(cases[i].format);
		CHECK_EQ(n, h_len(cases[i].text));
		CHECK_STR(buf, cases[i].text);
	}
	test_case(0);

	/* the text and its terminator must fit */
	CHECK_EQ(strftime(buf, 5, "%Y", &tm[0]), 4);
	CHECK_STR(buf, "2005");
	CHECK_EQ(strftime(buf, 4, "%Y", &tm[0]), 0);
	CHECK_EQ(strftime(buf, 0, "%Y", &tm[0]), 0);
	CHECK_STR(asctime(&tm[3]), "Sun Sep  9 07:16:40 2001\n");
	{
		time_t t = 1000000000;
		char line[26];
		CHECK_STR(ctime_r(&t, line), "Sun Sep  9 01:46:40 2001\n");
	}
}

int main(void)
{
	test_calendar();
	test_edges();
	test_zones();
	test_zone_day_carry();
	test_strftime();
	return test_end();
}
