/* Searching strings: the terminator as part of the string, the low 8 bits
 * of a character argument, substrings, and spans over byte sets.  Inputs
 * end at a PROT_NONE page, so no search reads past a terminator. */
#include "harness.h"
#include <string.h>

size_t span_count(const char *s, const char *set, int stop);

static long off(const void *p, const void *base)
{
	return p ? (long)((const char *)p - (const char *)base) : -1;
}

static void test_chr(void)
{
	static const struct {
		const char *s;
		int c;
		long first, last;
	} cases[] = {
		{"abcabc", 'b', 1, 4},
		{"abcabc", 'x', -1, -1},
		{"abcabc", 0, 6, 6},        /* the terminator's address */
		{"", 0, 0, 0},
		{"", 'a', -1, -1},
		{"AbA", 0x141, 0, 2},       /* searches for the byte 0x41 */
		{"a\377b", -1, 1, 1},       /* -1 is the byte 0xff */
		{"a\200b\200", 0x80, 1, 3},
		{"abc", 0x100, 3, 3},       /* 0x100 is the byte 0: the terminator */
	};
	size_t i;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		char *s = guard_string(cases[i].s);
		test_case(cases[i].s);
		CHECK_EQ(off(strchr(s, cases[i].c), s), cases[i].first);
		CHECK_EQ(off(strrchr(s, cases[i].c), s), cases[i].last);
	}
	test_case(0);
}

static void test_strstr(void)
{
	static const struct {
		const char *h, *nd;
		long at;
	} cases[] = {
		{"abc", "", 0},
		{"", "", 0},
		{"", "x", -1},
		{"hello world", "world", 6},
		{"hello world", "o w", 4},
		{"hello", "hello!", -1},
		{"aaab", "aab", 1},
		{"abab", "bab", 1},
		{"ab", "b", 1},
		{"abc", "d", -1},
	};
	size_t i;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		char *h = guard_string(cases[i].h), *nd = guard_string(cases[i].nd);
		test_case(cases[i].h);
		CHECK_EQ(off(strstr(h, nd), h), cases[i].at);
	}
	test_case(0);
}

static void test_spans(void)
{
	static const struct {
		const char *s, *set;
		size_t spn, cspn;
		long pbrk;
	} cases[] = {
		{"abcx", "cba", 3, 0, 0},
		{"xabc", "cba", 0, 1, 1},
		{"abcx", "x", 0, 3, 3},
		{"abc", "", 0, 3, -1},
		{"abc", "x", 0, 3, -1},
		{"", "abc", 0, 0, -1},
		{"", "", 0, 0, -1},
		{"aaa", "a", 3, 0, 0},       /* the terminator ends a run of set bytes */
		{"\377\200a", "\200\377", 2, 0, 0},
		{"a b\tc", " \t", 0, 1, 1},
		{"xyz", "zz", 0, 2, 2},      /* a byte given twice */
	};
	size_t i;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		char *s = guard_string(cases[i].s), *set = guard_string(cases[i].set);
		test_case(cases[i].s);
		CHECK_EQ(strspn(s, set), cases[i].spn);
		CHECK_EQ(strcspn(s, set), cases[i].cspn);
		CHECK_EQ(span_count(s, set, 0), cases[i].spn);
		CHECK_EQ(span_count(s, set, 1), cases[i].cspn);
		CHECK_EQ(off(strpbrk(s, set), s), cases[i].pbrk);
	}
	test_case(0);
}

int main(void)
{
	test_chr();
	test_strstr();
	test_spans();
	return test_end();
}
