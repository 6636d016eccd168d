/* The scanning engine: one table of input, format, result and what each
 * destination holds afterwards.  Every destination starts filled with a
 * canary byte, so a row shows the size of each store (the byte after it
 * keeps the canary), that %c stores no NUL, and that destinations the
 * scan did not reach, or that a failing conversion had, are untouched. */
#include "harness.h"
#include <stdarg.h>
#include <stdio.h>

#define CANARY 0xa5
#define SLOTS 4
#define SLOT_SIZE 40

/* What one destination holds after the call. */
struct slot {
	char kind; /* 0 untouched, b/h/i/q a 1/2/4/8-byte integer, s a string
		      and its NUL, c bytes and no NUL */
	unsigned long long value;
	const char *text;
};
#define B(v) {'b', (unsigned long long)(v), 0}
#define H(v) {'h', (unsigned long long)(v), 0}
#define I(v) {'i', (unsigned long long)(v), 0}
#define Q(v) {'q', (unsigned long long)(v), 0}
#define S(t) {'s', 0, t}
#define C(t) {'c', 0, t}
#define NONE {0, 0, 0}

struct row {
	const char *input, *format;
	int result;
	struct slot want[SLOTS];
};

/* 300 x's: enough input to show what each rank of %n keeps of 299. */
static char xs[301];

static const struct row rows[] = {
	/* Integers: white space, signs, no number, no input. */
	{"  42", "%d", 1, {I(42)}},
	{"+42", "%d", 1, {I(42)}},
	{"-42", "%d", 1, {I(-42)}},
	{"x", "%d", 0, {NONE}},
	{"", "%d", -1, {NONE}},
	{"   ", "%d", -1, {NONE}},
	{"-", "%d", 1, {I(0)}}, /* a lone sign is a successful 0 */
	{"-5", "%u", 1, {I(0xfffffffb)}},

	/* Bases and prefixes. */
	{"0x1f", "%i", 1, {I(31)}},
	{"0X1F", "%i", 1, {I(31)}},
	{"017", "%i", 1, {I(15)}},
	{"08", "%i%d", 2, {I(0), I(8)}}, /* the 8 is left for the next */
	{"017", "%d", 1, {I(17)}},
	{"9", "%o", 0, {NONE}},
	{"777", "%o", 1, {I(511)}},
	{"1f", "%x", 1, {I(31)}},
	{"0x1f", "%x", 1, {I(31)}},
	{"0x1F", "%X", 1, {I(31)}},
	{"0x", "%x", 1, {I(0)}},
	{"0x", "%i", 1, {I(0)}},
	{"0x1f", "%p", 1, {I(31)}},
	{"1234", "%p", 1, {I(1234)}},
	{"0x1f", "%P", 1, {I(31)}},
	{"0x123456789", "%llp", 1, {I(0x23456789)}}, /* 32 bits whatever the modifiers */

	/* Widths on every conversion. */
	{"12345", "%3d%d", 2, {I(123), I(45)}},
	{"-12", "%2d", 1, {I(-1)}},
	{"0x1f", "%3x", 1, {I(1)}},
	{"0x1f", "%3i", 1, {I(1)}},
	{"7777", "%2o%o", 2, {I(63), I(63)}},
	{"4294967301", "%9u%u", 2, {I(429496730), I(1)}},
	{"0x1f", "%2p", 1, {I(0)}},
	{"  12", "%1d", 1, {I(1)}}, /* white space before the field is free */
	{"12", "%0d", 0, {NONE}},
	{"abcdef", "%3s", 1, {S("abc")}},
	{"abc", "%2c", 1, {C("ab")}},
	{"abcdef", "%2[a-z]%s", 2, {S("ab"), S("cdef")}},
	{"abcd", "%2[abcd]", 1, {S("ab")}},
	{"abc", "%0[abc]", 0, {NONE}},
	{"abc", "%9n%s", 1, {I(0), S("abc")}},
	{"%", "%5%", 0, {NONE}},

	/* Ranks. */
	{"1.2.3.4", "%hhu.%hhu.%hhu.%hhu", 4, {B(1), B(2), B(3), B(4)}},
	{"300", "%hhu", 1, {B(44)}},
	{"-1", "%hhd", 1, {B(0xff)}},
	{"70000", "%hu", 1, {H(4464)}},
	{"12345678901", "%lld", 1, {Q(12345678901ULL)}},
	{"12345678901", "%Ld", 1, {Q(12345678901ULL)}},
	{"12345678901", "%qd", 1, {Q(12345678901ULL)}},
	{"12345678901", "%jd", 1, {Q(12345678901ULL)}},
	{"12345678901", "%ld", 1, {I(0xdfdc1c35)}},
	{"12345678901", "%zd", 1, {I(0xdfdc1c35)}},
	{"12345678901", "%td", 1, {I(0xdfdc1c35)}},
	{"12345678901", "%Lhd", 1, {I(0xdfdc1c35)}}, /* L sets 2, h takes 1 off */
	{"12345678901", "%hLd", 1, {Q(12345678901ULL)}},
	{"12345678901", "%hhhd", 1, {B(0x35)}}, /* clamped to char */
	{"12345678901", "%llld", 1, {Q(12345678901ULL)}},
	{"12345678901", "%hhlld", 1, {I(0xdfdc1c35)}},
	{"-0x10", "%llx", 1, {Q(-16)}},

	/* %n at every rank: 299 bytes consumed. */
	{xs, "%*299s%hhn", 0, {B(299 & 0xff)}},
	{xs, "%*299s%hn", 0, {H(299)}},
	{xs, "%*299s%n", 0, {I(299)}},
	{xs, "%*299s%ln", 0, {I(299)}},
	{xs, "%*299s%lln", 0, {Q(299)}},
	{xs, "%*299s%jn", 0, {Q(299)}},
	{xs, "%*299s%Ln", 0, {Q(299)}},
	{xs, "%*299s%zn", 0, {I(299)}},

	/* %n: what it counts, that it is not counted, and at the end. */
	{"12", "%d%n", 1, {I(12), I(2)}},
	{"  12  ", "%d %n", 1, {I(12), I(6)}},
	{"12", "%*d%n", 0, {I(2)}},
	{"", "%n", 0, {I(0)}},
	{"abc", "abc%n", 0, {I(3)}},
	{"abc", "%*n%n", 0, {I(0)}}, /* a suppressed %n takes no argument */

	/* %s: no leading white space skipped; the end of the input ends the
	   scan. */
	{"abc def", "%s%s", 1, {S("abc"), NONE}},
	{"abc def", "%s %s", 2, {S("abc"), S("def")}},
	{"  abc", "%s", 0, {NONE}},
	{"abc", "%s%n", 1, {S("abc"), NONE}},
	{"abc ", "%s%n", 1, {S("abc"), I(3)}},
	{"abc", "%3s%n", 1, {S("abc"), NONE}},
	{"", "%s", -1, {NONE}},
	{"abc", "%*s", -1, {NONE}},
	{"abc d", "%*s %s", 1, {S("d")}},
	{"a\tb", "%s\t%s", 2, {S("a"), S("b")}},
	{"abc\xa0" "d", "%s", 1, {S("abc")}}, /* the no-break space ends a word */

	/* %c: no NUL, no white space skipped. */
	{"abc", "%c", 1, {C("a")}},
	{"ab", "%3c", -1, {C("ab")}}, /* what was copied stays */
	{"abc", "%*c%c", 1, {C("b")}},
	{"abc", "%*2c%c", 1, {C("c")}},
	{" 7", "%c%d", 2, {C(" "), I(7)}},
	{"", "%c", -1, {NONE}},
	{"a", "%*2c", -1, {NONE}},

	/* Sets. */
	{"abc123", "%[abc]%d", 2, {S("abc"), I(123)}},
	{"zzz", "%[a-z]", 1, {S("zzz")}},
	{"ABC", "%[a-z]", 0, {NONE}},
	{"abc123", "%[a-z]", 1, {S("abc")}},
	{"abc;d", "%[^;]", 1, {S("abc")}},
	{"]ab", "%[]a]", 1, {S("]a")}},
	{"a-b", "%[a-]", 1, {S("a-")}},
	{"-ab", "%[-a]", 1, {S("-a")}},
	{"a^b", "%[^^]", 1, {S("a")}},
	{"^^a", "%[^]", 0, {NONE}}, /* unfinished: the ] is a member, no match performed */
	{"xy]z", "%[^]]", 1, {S("xy")}},
	{"x-z", "%[^-]", 1, {S("x")}},
	{"abcde", "%[a-c-e]", 1, {S("abcde")}},
	{"za", "%[z-a]", 1, {S("z")}}, /* a reversed range adds nothing more */
	{"12abEF", "%[0-9a-fA-F]", 1, {S("12abEF")}},
	{"12abEF", "%[0-9a-f]", 1, {S("12ab")}},
	{"\xc3\xa9x", "%[\x80-\xff]", 1, {S("\xc3\xa9")}},
	{"name,5", "%[^,],%d", 2, {S("name"), I(5)}},
	{"abc123", "%*[a-z]%d", 1, {I(123)}},
	{"xyz", "%[a]", 0, {NONE}},
	{"", "%[a]", -1, {NONE}},
	{"aaa", "%[a]", 1, {S("aaa")}}, /* stopped at the end: input failure after the store */
	{"aaa", "%[a]%n", 1, {S("aaa"), NONE}},
	{"aaab", "%[a]%n", 1, {S("aaa"), I(3)}},
	{"aaa", "%*[a]", -1, {NONE}},
	{"abc", "%[abc", 0, {NONE}}, /* the format ends inside the set */
	{"abc", "%[", 0, {NONE}},

	/* %% and literal text. */
	{"%", "%%", 0, {NONE}},
	{" %", "%%", 0, {NONE}},
	{"12%3", "%d%%%d", 2, {I(12), I(3)}},
	{"%", "%%%n", 0, {I(1)}},
	{" %", "%%%n", 0, {NONE}}, /* unconsumed: the scan stopped there */
	{"abc", "abc%n", 0, {I(3)}},
	{"ab", "abc", 0, {NONE}}, /* a literal at the end of the input: 0, not -1 */
	{"ab", "abc%n", 0, {NONE}},
	{"", "abc", 0, {NONE}},
	{"1 ,2", "%d , %d", 2, {I(1), I(2)}},
	{"1,2", "%d , %d", 2, {I(1), I(2)}}, /* white space in the format may match none */
	{"1 ,2", "%d,%d", 1, {I(1), NONE}},
	{"a\n\t b", "a b%n", 0, {I(5)}},

	/* Unknown or unfinished conversions. */
	{"12", "%y", 0, {NONE}},
	{"12", "%5", 0, {NONE}},
	{"12", "%", 0, {NONE}},
	{"12", "%l", 0, {NONE}},
	{"12", "%5*d", 0, {NONE}}, /* a * after the width is no flag */
	{"12", "%*5d%n", 0, {I(2)}},
	{"12", "%**d%n", 0, {I(2)}},

	/* Failures: what was stored stays, what comes after is untouched. */
	{"12", "%d %d", 1, {I(12), NONE}},
	{"12 ", "%d %d", 1, {I(12), NONE}},
	{"1 x 3", "%d %d %d", 1, {I(1), NONE, NONE}},
	{"5", "%d%s%d", 1, {I(5), NONE, NONE}},
	{"ab", "%3c%d", -1, {C("ab"), NONE}},
	{"ab", "%c%c%c%d", 2, {C("a"), C("b"), NONE, NONE}},
	{"abc x", "%s %d%n", 1, {S("abc"), NONE, NONE}},
	{"7 y", "%d %[a-x]%n", 1, {I(7), NONE, NONE}},
	{"7 yz", "%d %*[a-x]%s", 1, {I(7), NONE}},
};

static unsigned char slots[SLOTS][SLOT_SIZE] __attribute__((aligned(8)));

static int all_canary(const unsigned char *p, size_t from, size_t to)
{
	size_t i;
	for (i = from; i < to; i++)
		if (p[i] != CANARY)
			return 0;
	return 1;
}

static unsigned long long read_int(const unsigned char *p, size_t size)
{
	switch (size) {
	case 1:
		return *p;
	case 2:
		return *(const unsigned short *)p;
	case 4:
		return *(const unsigned *)p;
	default:
		return *(const unsigned long long *)p;
	}
}

static void check_slot(const unsigned char *p, const struct slot *w)
{
	size_t size;
	switch (w->kind) {
	case 0:
		CHECK(all_canary(p, 0, SLOT_SIZE));
		return;
	case 's':
		size = h_len(w->text) + 1;
		CHECK_MEM((const char *)p, w->text, size);
		break;
	case 'c':
		size = h_len(w->text);
		CHECK_MEM((const char *)p, w->text, size);
		break;
	default:
		size = w->kind == 'b' ? 1 : w->kind == 'h' ? 2 : w->kind == 'i' ? 4 : 8;
		CHECK_EQ(read_int(p, size), size == 8 ? w->value : w->value & ((1ULL << (8 * size)) - 1));
		break;
	}
	CHECK(all_canary(p, size, SLOT_SIZE)); /* nothing stored past it */
}

static void fill_canaries(void)
{
	size_t i, j;
	for (i = 0; i < SLOTS; i++)
		for (j = 0; j < SLOT_SIZE; j++)
			slots[i][j] = CANARY;
}

static void test_rows(void)
{
	size_t i, j;
	for (i = 0; i < sizeof rows / sizeof *rows; i++) {
		const struct row *r = &rows[i];
		test_case2(r->format, r->input);
		fill_canaries();
		CHECK_EQ(sscanf(r->input, r->format, slots[0], slots[1], slots[2], slots[3]), r->result);
		for (j = 0; j < SLOTS; j++)
			check_slot(slots[j], &r->want[j]);
	}
	test_case(0);
}

/* vsscanf over a list that a caller built; the destinations are taken in
   order, one per stored conversion. */
static int scan_list(const char *input, const char *format, ...)
{
	va_list args;
	int n;
	va_start(args, format);
	n = vsscanf(input, format, args);
	va_end(args);
	return n;
}

static void test_vsscanf(void)
{
	int a = -1, b = -1, n = -1;
	char word[8];
	CHECK_EQ(scan_list("10 20 abc", "%d %*d %s%n", &a, word, &n), 2);
	CHECK_EQ(a, 10);
	CHECK_STR(word, "abc");
	CHECK_EQ(n, -1); /* the word reached the end of the input */
	CHECK_EQ(scan_list("7:8", "%d:%d", &a, &b), 2);
	CHECK_EQ(a, 7);
	CHECK_EQ(b, 8);
}

int main(void)
{
	size_t i;
	for (i = 0; i < 300; i++)
		xs[i] = 'x';
	test_rows();
	test_vsscanf();
	return test_end();
}
