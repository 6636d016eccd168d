/* The copies and the search that return where they ended: the result,
 * the exact bytes written (stpncpy's padding, no byte past n), and no
 * read past the source's terminator or past n (sources and destinations
 * end at a PROT_NONE page). */
#include "harness.h"
#include <string.h>

static void test_stpcpy(void)
{
	static const char *const cases[] = {"", "a", "hello", "\377\200"};
	size_t i;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		size_t n = h_len(cases[i]);
		char *src = guard_string(cases[i]);
		char *dst = guard_tail(n + 1);
		test_case(cases[i]);
		CHECK(stpcpy(dst, src) == dst + n);
		CHECK_MEM(dst, cases[i], n + 1);
	}
	test_case(0);
}

static void test_stpncpy(void)
{
	static const struct {
		const char *src;
		size_t n;
		const char *bytes; /* all n bytes written */
		size_t end;	   /* result - dst */
	} cases[] = {
		{"ab", 5, "ab\0\0\0", 2},
		{"abcdef", 3, "abc", 3}, /* no terminator, result dst + n */
		{"abc", 3, "abc", 3},
		{"abc", 4, "abc\0", 3},
		{"", 2, "\0\0", 0},
		{"abc", 0, "", 0},
	};
	size_t i;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		size_t n = cases[i].n;
		/* the source's bytes end at the guard when n cuts it short */
		size_t len = h_len(cases[i].src);
		char *src = len >= n ? guard_bytes(cases[i].src, n) : guard_string(cases[i].src);
		char *dst = guard_tail(n);
		test_case(cases[i].src);
		CHECK(stpncpy(dst, src, n) == dst + cases[i].end);
		CHECK_MEM(dst, cases[i].bytes, n);
	}
	test_case(0);
}

static void test_mempcpy(void)
{
	static const char bytes[] = "a\0b\377c";
	size_t n;
	for (n = 0; n <= sizeof bytes - 1; n++) {
		char *src = guard_bytes(bytes, n), *dst = guard_tail(n);
		CHECK(mempcpy(dst, src, n) == dst + n);
		CHECK_MEM(dst, bytes, n);
	}
}

static void test_strchrnul(void)
{
	static const struct {
		const char *s;
		int c;
		size_t at;
	} cases[] = {
		{"abcabc", 'b', 1},
		{"abc", 'x', 3}, /* absent: the terminator */
		{"abc", 0, 3},
		{"", 'a', 0},
		{"a\377b", 0x1ff, 1}, /* the low 8 bits only */
		{"a\200", 0x80, 1},
	};
	size_t i;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		char *s = guard_string(cases[i].s);
		test_case(cases[i].s);
		CHECK(strchrnul(s, cases[i].c) == s + cases[i].at);
	}
	test_case(0);
}

int main(void)
{
	test_stpcpy();
	test_stpncpy();
	test_mempcpy();
	test_strchrnul();
	return test_end();
}
