/* Measuring, copying and appending strings: results, the exact bytes
 * written, and bounds (inputs and destinations end at a PROT_NONE page,
 * so a byte read or written past the contract ends the test). */
#include "harness.h"
#include <string.h>

static void test_length(void)
{
	static const struct {
		const char *s;
		size_t max, len, nlen;
	} cases[] = {
		{"", 0, 0, 0},
		{"", 5, 0, 0},
		{"abc", 0, 3, 0},
		{"abc", 2, 3, 2},
		{"abc", 3, 3, 3},
		{"abc", 4, 3, 3},
		{"abc", (size_t)-1, 3, 3},
		{"\377\200x", 9, 3, 3},
	};
	size_t i;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		char *s = guard_string(cases[i].s);
		/* The same bytes without their terminator, ending at the guard. */
		size_t bytes = cases[i].max < cases[i].len ? cases[i].max : cases[i].len;
		char *cut = guard_bytes(cases[i].s, bytes);
		test_case(cases[i].s);
		CHECK_EQ(strlen(s), cases[i].len);
		CHECK_EQ(strnlen(s, cases[i].max), cases[i].nlen);
		if (cases[i].max <= cases[i].len)
			CHECK_EQ(strnlen(cut, cases[i].max), cases[i].nlen);
	}
	test_case(0);
	CHECK_EQ(strnlen((char *)guard_tail(0), 0), 0);
}

static void test_strcpy_strcat(void)
{
	char buf[12];
	char *d;

	h_copy(buf, "...........", 12);
	CHECK(strcpy(buf, "abc") == buf);
	CHECK_MEM(buf, "abc\0.......", 12);
	CHECK(strcpy(buf, "") == buf);
	CHECK_MEM(buf, "\0bc\0.......", 12);
	CHECK(strcat(buf, "xy") == buf);
	CHECK(strcat(buf, "z") == buf);
	CHECK(strcat(buf, "") == buf);
	CHECK_MEM(buf, "xyz\0.......", 12);

	/* Exactly the bytes of the terminated source: the destination ends at
	 * the guard page. */
	d = (char *)guard_tail(6);
	d[0] = 0;
	strcat(d, "ab");
	strcat(d, "cde");
	CHECK_MEM(d, "abcde", 6);
	strcpy(d, guard_string("vwxyz"));
	CHECK_MEM(d, "vwxyz", 6);
}

static void test_strncpy(void)
{
	static const struct {
		const char *src;
		size_t n;
		const char *want; /* n bytes */
	} cases[] = {
		{"ab", 5, "ab\0\0\0"},
		{"abcdef", 3, "abc"},   /* no terminator */
		{"abc", 3, "abc"},
		{"abc", 4, "abc\0"},
		{"", 2, "\0\0"},
		{"abc", 0, ""},
	};
	size_t i;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		size_t srclen = h_len(cases[i].src);
		/* The destination is n bytes before the guard; a source that is
		 * cut by n needs no terminator and ends at a guard too. */
		char *dst = (char *)guard_tail(cases[i].n);
		const char *src = cases[i].n <= srclen ? guard_bytes(cases[i].src, cases[i].n)
						       : guard_string(cases[i].src);
		test_case(cases[i].src);
		h_copy(dst, "........", cases[i].n);
		CHECK(strncpy(dst, src, cases[i].n) == dst);
		CHECK_MEM(dst, cases[i].want, cases[i].n);
	}
	test_case(0);
}

static void test_strncat(void)
{
	static const struct {
		const char *dst, *src;
		size_t n;
		const char *want;
	} cases[] = {
		{"ab", "cdef", 2, "abcd"},
		{"ab", "cd", 2, "abcd"},
		{"ab", "c", 5, "abc"},
		{"", "xyz", 3, "xyz"},
		{"ab", "cd", 0, "ab"},
	};
	size_t i;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		size_t dlen = h_len(cases[i].dst), wlen = h_len(cases[i].want);
		/* Room for exactly the result; the source's bytes beyond n (and
		 * its terminator, when n cuts it) are behind the guard. */
		char *dst = (char *)guard_tail(wlen + 1);
		size_t srclen = h_len(cases[i].src);
		const char *src = cases[i].n <= srclen ? guard_bytes(cases[i].src, cases[i].n)
						       : guard_string(cases[i].src);
		test_case(cases[i].want);
		h_copy(dst, cases[i].dst, dlen + 1);
		CHECK(strncat(dst, src, cases[i].n) == dst);
		CHECK_MEM(dst, cases[i].want, wlen + 1);
	}
	test_case(0);
	/* n = 0 only rewrites the terminator. */
	{
		char buf[4] = {'a', 0, 'x', 'x'};
		strncat(buf, "bc", 0);
		CHECK_MEM(buf, "a\0xx", 4);
	}
}

static void test_strlcpy(void)
{
	static const struct {
		const char *src;
		size_t size;
		const char *want; /* the bytes stored, terminator included */
		size_t stored;
	} cases[] = {
		{"abcdef", 4, "abc", 4},
		{"abcdef", 0, "", 0},
		{"abcdef", 1, "", 1},
		{"abc", 4, "abc", 4},
		{"abc", 10, "abc", 4},
		{"", 3, "", 1},
	};
	size_t i;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		char buf[12];
		/* size bytes before the guard: nothing may be written past them. */
		char *dst = (char *)guard_tail(cases[i].size);
		test_case(cases[i].src);
		h_copy(buf, "............", 12);
		CHECK_EQ(strlcpy(buf, cases[i].src, cases[i].size), h_len(cases[i].src));
		CHECK_MEM(buf, cases[i].want, cases[i].stored);
		CHECK_MEM(buf + cases[i].stored, "............", 12 - cases[i].stored);
		CHECK_EQ(strlcpy(dst, cases[i].src, cases[i].size), h_len(cases[i].src));
	}
	test_case(0);
}

static void test_strlcat(void)
{
	static const struct {
		const char *dst; /* size bytes: the start of the destination */
		size_t size;
		const char *src;
		size_t result;
		const char *want; /* size bytes afterwards */
	} cases[] = {
		{"ab\0.", 4, "cdef", 6, "abc\0"},
		{"ab\0.", 4, "c", 3, "abc\0"},
		{"ab\0.", 4, "", 2, "ab\0."},
		{"abc\0", 4, "d", 4, "abc\0"},
		{"abcd", 4, "cdef", 8, "abcd"},   /* no terminator within size: untouched */
		{"", 0, "cdef", 4, ""},
		{"\0...", 4, "xyz", 3, "xyz\0"},
		{"\0...", 4, "xyzw", 4, "xyz\0"},
		{"a\0......", 8, "bc", 3, "abc\0...."},
	};
	size_t i;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		/* The destination's size bytes end at the guard page, so neither
		 * the measuring nor the appending may go past them. */
		char *dst = guard_bytes(cases[i].dst, cases[i].size);
		test_case(cases[i].want);
		CHECK_EQ(strlcat(dst, cases[i].src, cases[i].size), cases[i].result);
		CHECK_MEM(dst, cases[i].want, cases[i].size);
	}
	test_case(0);
}

int main(void)
{
	test_length();
	test_strcpy_strcat();
	test_strncpy();
	test_strncat();
	test_strlcpy();
	test_strlcat();
	return test_end();
}
