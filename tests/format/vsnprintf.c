/* The formatting engine: one table of conversions with their text and
 * count, then what is stored at small sizes, %n at every rank, the extreme
 * values, the unrecognised conversions, widths and precisions too large
 * for an int, outputs longer than an int can count (-1 and EOVERFLOW,
 * never a wrapped count), and buffers that end at a PROT_NONE page (a
 * store past the size ends the test with SIGSEGV). */
#include "harness.h"
#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>

/* The cases use formats the compiler's checker does not know. */
#pragma GCC diagnostic ignored "-Wformat"
#pragma GCC diagnostic ignored "-Wformat-extra-args"
#pragma GCC diagnostic ignored "-Wformat-zero-length"
#pragma GCC diagnostic ignored "-Wformat-overflow"
#pragma GCC diagnostic ignored "-Wformat-truncation"

/* Formats into a buffer filled with '#', checks the count, the text (that
 * many bytes of want, which may hold a NUL) and the terminator after it. */
static void row(const char *file, int line, const char *call, const char *want, int want_count,
		const char *format, ...)
{
	char buf[256];
	va_list args;
	size_t wn = want_count >= 0 && want_count < 256 ? (size_t)want_count : 0;
	int n;

	for (n = 0; n < (int)sizeof buf; n++)
		buf[n] = '#';
	va_start(args, format);
	n = vsnprintf(buf, sizeof buf, format, args);
	va_end(args);
	h_check_mem(buf, want, wn, wn, file, line, call, want);
	h_check_eq(n, want_count, file, line, call, "count");
	h_check_eq(buf[wn], 0, file, line, call, "terminator");
}

#define ROW(want, count, ...) row(__FILE__, __LINE__, #__VA_ARGS__, want, count, __VA_ARGS__)

static void conversions(void)
{
	/*  expected text           count  format and arguments */
	ROW("-42",                  3,     "%d", -42);
	ROW("   42|",               6,     "%5d|", 42);
	ROW("42   |",               6,     "%-5d|", 42);
	ROW("-0042",                5,     "%05d", -42);
	ROW("42   |",               6,     "%-05d|", 42);
	ROW("0000000042",           10,    "%010d", 42);
	ROW("+5",                   2,     "%+ d", 5);
	ROW("+5",                   2,     "% +d", 5);
	ROW(" 42",                  3,     "% d", 42);
	ROW("-42",                  3,     "% d", -42);
	ROW("42",                   2,     "%i", 42);
	ROW("+5",                   2,     "%+u", 5);
	ROW("+ff",                  3,     "%+x", 255);
	ROW(" 7",                   2,     "% o", 7);

	ROW("ff",                   2,     "%x", 255);
	ROW("FF",                   2,     "%X", 255);
	ROW("0xff",                 4,     "%#x", 255);
	ROW("0XFF",                 4,     "%#X", 255);
	ROW("0x0000ff",             8,     "%#08x", 255);
	ROW("0xff    |",            9,     "%-#8x|", 255);
	ROW("0x0",                  3,     "%#x", 0);
	ROW("0",                    1,     "%.0x", 0);
	ROW("  00a|",               6,     "%5.3x|", 10);

	ROW("10",                   2,     "%o", 8);
	ROW("010",                  3,     "%#o", 8);
	ROW("  010|",               6,     "%#5o|", 8);
	ROW("0",                    1,     "%#o", 0);
	ROW("0",                    1,     "%#.0o", 0);
	ROW("0010",                 4,     "%#.4o", 8);
	ROW("00010",                5,     "%#.5o", 8);

	ROW("007",                  3,     "%.3d", 7);
	ROW("    -007|",            9,     "%8.3d|", -7);
	ROW("0",                    1,     "%.0d", 0);
	ROW("00007",                5,     "%05.3d", 7);
	ROW("-0000000000000000000042", 23, "%.22d", -42);

	/* Grouping: precision zeros are grouped, the 0 flag's fill is not. */
	ROW("1_234_567",            9,     "%'d", 1234567);
	ROW("-1_234_567",           10,    "%'d", -1234567);
	ROW("123",                  3,     "%'d", 123);
	ROW("1_234",                5,     "%'d", 1234);
	ROW("12_3456",              7,     "%'x", 0x123456);
	ROW("AB_CDEF",              7,     "%'X", 0xABCDEF);
	ROW("ffff",                 4,     "%'x", 0xffff);
	ROW("1_234_567",            9,     "%'o", 01234567);
	ROW("01_234",               6,     "%#'o", 01234);
	ROW("0x1_2345",             8,     "%'#x", 0x12345);
	ROW("000_001",              7,     "%'.6d", 1);
	ROW("0_000_000",            9,     "%'.7d", 0);
	ROW("0012_345",             8,     "%'08d", 12345);
	ROW("  1_234|",             8,     "%'7d|", 1234);
	ROW("4_294_967_295",        13,    "%'u", 0xffffffffu);
	ROW("18_446_744_073_709_551_615", 26, "%'llu", 0xffffffffffffffffull);
	ROW("-9_223_372_036_854_775_808", 26, "%'lld", LLONG_MIN);
	ROW("ffff_ffff_ffff_ffff",  19,    "%'llx", 0xffffffffffffffffull);
	ROW("1_777_777_777_777_777_777_777", 29, "%'llo", 0xffffffffffffffffull);
	ROW("12_345_670_123_456_701", 22, "%'llo", 012345670123456701ull);

	ROW("0x00001234",           10,    "%p", (void *)0x1234);
	ROW("0X00000ABC",           10,    "%P", (void *)0xabc);
	ROW("0x12345678",           10,    "%.2p", (void *)0x12345678);
	ROW("          0x12345678|", 21,   "%20p|", (void *)0x12345678);
	ROW("0x12345678          |", 21,   "%-20p|", (void *)0x12345678);
	ROW("+0x00000001",          11,    "%+p", (void *)1);
	ROW("0x00000000",           10,    "%p", (void *)0);
	ROW("0x0000000000ff",       14,    "%014p", (void *)0xff);
	ROW("0x00000001 7",         12,    "%llp %d", (void *)1, 7);

	/* Ranks: h and hh cut the int argument, l is int-sized, ll and the
	 * 64-bit modifiers take a pair; j, z and t replace the rank. */
	ROW("-32768",               6,     "%hd", 0x12348000);
	ROW("32768",                5,     "%hu", 0x12348000);
	ROW("-16",                  3,     "%hhd", 0x1234f0);
	ROW("240",                  3,     "%hhu", 0x1234f0);
	ROW("-1",                   2,     "%hhhhd", 0x1ff);
	ROW("f0",                   2,     "%hhx", 0x1234f0);
	ROW("-2",                   2,     "%lld", -2ll);
	ROW("4294967296",           10,    "%llu", 0x100000000ull);
	ROW("123456789abcdef0",     16,    "%llx", 0x123456789abcdef0ull);
	ROW("123456789ABCDEF0",     16,    "%llX", 0x123456789abcdef0ull);
	ROW("-5 7",                 4,     "%jd %d", -5ll, 7);
	ROW("-5 7",                 4,     "%qd %d", -5ll, 7);
	ROW("-5 7",                 4,     "%Ld %d", -5ll, 7);
	ROW("-5 7",                 4,     "%llld %d", -5ll, 7);
	ROW("-5 7",                 4,     "%hjd %d", -5ll, 7);
	ROW("-1 7",                 4,     "%jhd %d", -1, 7);
	ROW("-5 7",                 4,     "%hhhllllld %d", -5ll, 7);
	ROW("4294967295",           10,    "%lu", 0xffffffffu);
	ROW("-1",                   2,     "%zd", -1);
	ROW("-1",                   2,     "%td", -1);
	ROW("-1 7",                 4,     "%ld %d", -1l, 7);

	ROW("42   |",               6,     "%*d|", -5, 42);
	ROW("   42|",               6,     "%*d|", 5, 42);
	ROW("42|",                  3,     "%.*d|", -4, 42);
	ROW("0042|",                5,     "%.*d|", 4, 42);
	ROW("000042|",              7,     "%0*d|", 6, 42);
	ROW("                      7|", 24, "%*3d|", 2, 7);
	ROW("0000000000007|",       14,    "%.*3d|", 1, 7);
	ROW("7|",                   2,     "%.*3d|", -1, 7);

	ROW("(null)",               6,     "%s", (char *)0);
	ROW("(nu|",                 4,     "%.3s|", (char *)0);
	ROW("     ab|",             8,     "%7s|", "ab");
	ROW("ab     |",             8,     "%-7s|", "ab");
	ROW("ab   |",               6,     "%-05s|", "ab");
	ROW("000ab",                5,     "%05s", "ab");
	ROW("    a|",               6,     "%5.1s|", "abc");
	ROW("abc|",                 4,     "%.10s|", "abc");
	ROW("he",                   2,     "%.2s", "hello");
	ROW("|",                    1,     "%s|", "");
	ROW("+ab",                  3,     "%+ #'s", "+ab");

	ROW("A",                    1,     "%c", 0x141);
	ROW("0000A|",               6,     "%05c|", 'A');
	ROW("A  |",                 4,     "%-3c|", 'A');
	ROW("|",                    1,     "%.0c|", 'A');
	ROW("a\0b",                 3,     "a%cb", 0);

	/* Not conversions: the character itself, once, with no argument. */
	ROW("%",                    1,     "%%");
	ROW("%|",                   2,     "%5%|");
	ROW("y",                    1,     "%y");
	ROW("f 7",                  3,     "%f %d", 7);
	ROW("e E g a",              7,     "%e %E %g %a");
	ROW(".5d",                  3,     "%..5d", 3);
	ROW("-d",                   2,     "%5-d", 3);
	ROW("5d",                   2,     "%l5d", 3);
	ROW("#x 7",                 4,     "%5#x %d", 7);
	ROW("1y2",                  3,     "%d%y%d", 1, 2);

	/* A specification cut off by the end of the format prints nothing. */
	ROW("abc",                  3,     "abc%");
	ROW("abc",                  3,     "abc%-5");
	ROW("abc",                  3,     "abc%5");
	ROW("abc",                  3,     "abc%.");
	ROW("abc",                  3,     "abc%l");
	ROW("abc",                  3,     "abc%-#0'.*ll", 5);
	ROW("",                     0,     "");
	ROW("plain text",           10,    "plain text");
}

/* The extreme values of every width, through every base. */
static void extremes(void)
{
	ROW("-2147483648",          11,    "%d", INT_MIN);
	ROW("2147483647",           10,    "%d", INT_MAX);
	ROW("-9223372036854775808", 20,    "%lld", LLONG_MIN);
	ROW("9223372036854775807",  19,    "%lld", LLONG_MAX);
	ROW("18446744073709551615", 20,    "%llu", 0xffffffffffffffffull);
	ROW("1777777777777777777777", 22,  "%llo", 0xffffffffffffffffull);
	ROW("01777777777777777777777", 23, "%#llo", 0xffffffffffffffffull);
	ROW("ffffffffffffffff",     16,    "%llx", 0xffffffffffffffffull);
	ROW("37777777777",          11,    "%o", 0xffffffffu);
	ROW("-128 127 255",         12,    "%hhd %hhd %hhu", 0x80, 0x7f, 0xff);
	ROW("-32768 32767 65535",   18,    "%hd %hd %hu", 0x8000, 0x7fff, 0xffff);
	ROW("0",                    1,     "%lld", 0ll);

	/* Either side of 32 bits, and numbers whose 9-digit pieces begin with
	 * zeros. */
	ROW("4294967295",           10,    "%llu", 0xffffffffull);
	ROW("4294967296",           10,    "%llu", 0x100000000ull);
	ROW("-4294967296",          11,    "%lld", -0x100000000ll);
	ROW("5000000000",           10,    "%llu", 5000000000ull);
	ROW("1000000000000000001",  19,    "%llu", 1000000000000000001ull);
	ROW("10000000000000000000", 20,    "%llu", 10000000000000000000ull);
	ROW("9999999999999999999",  19,    "%llu", 9999999999999999999ull);
	ROW("1234567890123456789",  19,    "%lld", 1234567890123456789ll);
	ROW("100000000000",         12,    "%llx", 0x100000000000ull);
	ROW("40000000000",          11,    "%llo", 0x100000000ull);
	ROW("00000000000000000004294967296", 29, "%.29llu", 0x100000000ull);

	/* Either side of 2^32 * 10^9, where the top digits are split off
	 * first, and the digits, zeros and separators that run across that
	 * split. */
	ROW("4294967295999999999",  19,    "%llu", 4294967295999999999ull);
	ROW("4294967296000000000",  19,    "%llu", 4294967296000000000ull);
	ROW("4_294_967_296_000_000_000", 25, "%'llu", 4294967296000000000ull);
	ROW("0_018_446_744_073_709_551_615", 29, "%'.22llu", 0xffffffffffffffffull);
	ROW("-09223372036854775808", 21,   "%.20lld", LLONG_MIN);
}

/* What each size stores: the text up to size - 1, its terminator, and
 * not one byte more (the rest of the buffer keeps its '#'). */
static void truncation(void)
{
	static const struct {
		size_t size;
		const char *format;
		int arg;
		const char *stored; /* size bytes, terminator included */
		int count;
	} cases[] = {
		{8, "hello %d world", 12345, "hello 1", 17},
		{5, "hello", 0, "hell", 5},
		{1, "hello", 0, "", 5},
		{3, "%5d", 12, "  ", 5},
		{3, "%-5d", 12, "12", 5},
		{5, "%#x", 0xabcdef, "0xab", 8},
		{8, "%'d", 1234567, "1_234_5", 9},
		{6, "abcdef", 0, "abcde", 6},
		{7, "abcdef", 0, "abcdef", 6},
	};
	size_t i, j;
	char buf[32];

	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		test_case(cases[i].format);
		for (j = 0; j < sizeof buf; j++)
			buf[j] = '#';
		CHECK_EQ(snprintf(buf, cases[i].size, cases[i].format, cases[i].arg), cases[i].count);
		CHECK_MEM(buf, cases[i].stored, cases[i].size);
		CHECK_EQ(buf[cases[i].size], '#');
	}
	test_case(0);

	for (j = 0; j < sizeof buf; j++)
		buf[j] = '#';
	CHECK_EQ(snprintf(buf, 5, "ab%sz", (char *)0), 9);
	CHECK_MEM(buf, "ab(n\0#", 6);

	/* Size 0 stores nothing, and the buffer may then be null. */
	for (j = 0; j < sizeof buf; j++)
		buf[j] = '#';
	CHECK_EQ(snprintf(buf, 0, "%s", "abc"), 3);
	CHECK_EQ(buf[0], '#');
	CHECK_EQ(snprintf(0, 0, "%s", "abc"), 3);
	CHECK_EQ(snprintf(0, 0, "%5d|%x", 1, 0xfff), 9);

	/* vsprintf and sprintf cut nothing. */
	CHECK_EQ(sprintf(buf, "%s-%05d", "ab", 42), 8);
	CHECK_STR(buf, "ab-00042");
}

/* %n stores the count so far, cut text included, in the size its rank
 * names; the bytes around it stay as they were. */
static void counts(void)
{
	static const struct {
		const char *format;
		unsigned char want[12]; /* the 12 bytes from 2 before the place */
	} cases[] = {
		{"abc%hhn", {'#', '#', 3, '#', '#', '#', '#', '#', '#', '#', '#', '#'}},
		{"abc%hn", {'#', '#', 0, 3, '#', '#', '#', '#', '#', '#', '#', '#'}},
		{"abc%n", {'#', '#', 0, 0, 0, 3, '#', '#', '#', '#', '#', '#'}},
		{"abc%ln", {'#', '#', 0, 0, 0, 3, '#', '#', '#', '#', '#', '#'}},
		{"abc%lln", {'#', '#', 0, 0, 0, 0, 0, 0, 0, 3, '#', '#'}},
		{"abc%jn", {'#', '#', 0, 0, 0, 0, 0, 0, 0, 3, '#', '#'}},
		{"abc%hhhn", {'#', '#', 3, '#', '#', '#', '#', '#', '#', '#', '#', '#'}},
	};
	union {
		long long align;
		unsigned char bytes[24];
	} cell;
	char buf[16];
	size_t i, j;

	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		test_case(cases[i].format);
		for (j = 0; j < sizeof cell.bytes; j++)
			cell.bytes[j] = '#';
		CHECK_EQ(snprintf(buf, sizeof buf, cases[i].format, cell.bytes + 8), 3);
		CHECK_MEM(cell.bytes + 6, cases[i].want, sizeof cases[i].want);
		CHECK_STR(buf, "abc");
	}
	test_case(0);

	/* The count at that point, including what did not fit. */
	{
		int at = -1, end = -1;
		CHECK_EQ(snprintf(buf, 4, "abcdefghij%n%5d%n", &at, 7, &end), 15);
		CHECK_EQ(at, 10);
		CHECK_EQ(end, 15);
		CHECK_STR(buf, "abc");
	}
	/* A 64-bit store writes a zero high word over whatever was there. */
	{
		long long big = -1;
		snprintf(buf, sizeof buf, "%*d%lln", 300, 1, &big);
		CHECK_EQ(big, 300);
	}
	/* Eight bits keep the low eight of the count. */
	{
		signed char small = 0;
		char wide[300];
		snprintf(wide, sizeof wide, "%*d%hhn", 257, 1, &small);
		CHECK_EQ(small, 1);
	}
}

/* Widths and precisions beyond int hold at the largest int, so the field
 * is as long as an int can say; what lies past the size is counted, not
 * stored, and a huge field costs no time past the buffer.  Every buffer
 * here ends at a guard page. */
static void bounds(void)
{
	char *b8 = (char *)guard_tail(8);
	char *b1 = (char *)guard_tail(1);
	char *b40 = (char *)guard_tail(40);
	int i;

	CHECK_EQ(snprintf(b8, 8, "%99999999999d", 1), INT_MAX);
	CHECK_MEM(b8, "       ", 8);
	CHECK_EQ(snprintf(b8, 8, "%-2147483647d", 1), INT_MAX);
	CHECK_MEM(b8, "1      ", 8);
	CHECK_EQ(snprintf(b8, 8, "%2147483648s", "x"), INT_MAX);
	CHECK_EQ(snprintf(b8, 8, "%.99999999999d", 5), INT_MAX);
	CHECK_MEM(b8, "0000000", 8);
	CHECK_EQ(snprintf(b8, 8, "%.99999999999s|", "abc"), 4);
	CHECK_MEM(b8, "abc|", 5);
	CHECK_EQ(snprintf(b8, 8, "%*d", INT_MIN, 1), INT_MAX);
	CHECK_MEM(b8, "1      ", 8);
	CHECK_EQ(snprintf(b8, 8, "%.*d|", INT_MIN, 1), 2);
	CHECK_MEM(b8, "1|", 3);
	CHECK_EQ(snprintf(b8, 8, "%.*00000000000000d|", -1, 1), 2);
	CHECK_MEM(b8, "1|", 3);

	/* A field that begins inside the buffer and ends past it, at every
	 * size up to the buffer's. */
	for (i = 1; i <= 40; i++) {
		char *b = b40 + 40 - i;
		snprintf(b, (size_t)i, "%#'30.20llx|%-10s|%010d|%c", 0x123456789abcdefull, "str", -5, 'z');
		snprintf(b, (size_t)i, "%'lld %'.25lld", LLONG_MIN, 77ll);
		snprintf(b, (size_t)i, "%30s%-30p", "right", b);
	}
	CHECK_EQ(snprintf(b40, 40, "%'.25lld|", 77ll), 34);
	CHECK_MEM(b40, "0_000_000_000_000_000_000_000_077|", 35);

	/* Size 1 stores only the terminator. */
	b1[0] = '#';
	CHECK_EQ(snprintf(b1, 1, "%d%s", 12345, "abc"), 8);
	CHECK_EQ(b1[0], 0);
}

/* Past INT_MAX characters the count is refused, whether it ends above
 * INT_MAX or has gone round 4 GiB to a small number; the text before the
 * step that went over stays, terminated, and nothing is stored at a
 * wrapped position.  INT_MAX itself is still a count. */
static void overflow(void)
{
	static const struct {
		const char *format;
		int args[4];        /* the words the format takes */
		int want;           /* -1: EOVERFLOW */
		const char *stored; /* the 8 bytes of the buffer */
	} cases[] = {
		{"%*d", {INT_MAX, 1}, INT_MAX, "       "},
		{"%*dx", {INT_MAX - 1, 1}, INT_MAX, "       "},
		{"%*dxy", {INT_MAX - 1, 1}, -1, "       "},
		{"ab%*d", {INT_MAX, 1}, -1, "ab\0     "},
		{"%*d%*d", {INT_MAX, 1, INT_MAX, 1}, -1, "       "},
		/* 2 * INT_MAX + 3 is 1 after the wrap: "c" would land in byte 0 */
		{"%*d%*dabc", {INT_MAX, 1, INT_MAX, 1}, -1, "       "},
		/* grouped, one field is longer than an int can count */
		{"%'.*d|", {INT_MAX, 5}, -1, "\0#######"},
		{"%'.*d|", {1000, 5}, 1334, "0_000_0"},
		{"%.*s%*d", {3, 0, INT_MAX, 1}, -1, "(nu\0    "},
	};
	char *b8 = (char *)guard_tail(8);
	size_t i;

	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		const int *a = cases[i].args;
		test_case(cases[i].format);
		h_copy(b8, "########", 8);
		errno = 0;
		CHECK_EQ(snprintf(b8, 8, cases[i].format, a[0], a[1], a[2], a[3]), cases[i].want);
		CHECK_ERRNO(cases[i].want < 0 ? EOVERFLOW : 0);
		CHECK_MEM(b8, cases[i].stored, 8);
	}
	test_case(0);
	/* 3 * INT_MAX is 2147483645 after the wrap, which an int holds. */
	errno = 0;
	CHECK_FAILS(snprintf(b8, 8, "%*d%*d%*d", INT_MAX, 1, INT_MAX, 1, INT_MAX, 1), EOVERFLOW);
}

int main(void)
{
	conversions();
	extremes();
	truncation();
	counts();
	bounds();
	overflow();
	return test_end();
}
