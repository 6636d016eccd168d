/* The memory-block routines: results, the bytes they write and no more,
 * unsigned byte order, the low 8 bits of a character argument, and reads
 * that stop at their count (inputs end at a PROT_NONE page). */
#include "harness.h"
#include <string.h>
#include <strings.h>

void mem_exchange(void *a, void *b, size_t n);

/* Offset of p in base, -1 for null: keeps pointer results printable. */
static long off(const void *p, const void *base)
{
	return p ? (long)((const char *)p - (const char *)base) : -1;
}

/* n bytes that start exactly where a PROT_NONE page ends. */
static char *guard_head(const void *s, size_t n)
{
	char *p = (char *)mmap2(0, 2 * 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	mprotect(p, 4096, PROT_NONE);
	h_copy(p + 4096, (const char *)s, n);
	return p + 4096;
}

/* A page nobody may touch: a zero count must not. */
static char *no_access(void)
{
	char *p = (char *)guard_tail(0);
	return p;
}

static void test_copies(void)
{
	char buf[16], *none = no_access();

	h_copy(buf, "................", 16);
	CHECK(memcpy(buf + 2, "abcde", 5) == buf + 2);
	CHECK_MEM(buf, "..abcde.........", 16);

	/* Overlap by one byte either way, and by more than half. */
	h_copy(buf, "abcdefgh........", 16);
	CHECK(memmove(buf + 1, buf, 8) == buf + 1);
	CHECK_MEM(buf, "aabcdefgh.......", 16);
	h_copy(buf, "abcdefgh........", 16);
	CHECK(memmove(buf, buf + 1, 7) == buf);
	CHECK_MEM(buf, "bcdefghh........", 16);
	h_copy(buf, "abcdefgh........", 16);
	memmove(buf + 5, buf, 8);
	CHECK_MEM(buf, "abcdeabcdefgh...", 16);
	h_copy(buf, "abcdefgh........", 16);
	memmove(buf, buf + 5, 8);
	CHECK_MEM(buf, "fgh.............", 16);
	memmove(buf, buf, 16);
	CHECK_MEM(buf, "fgh.............", 16);

	h_copy(buf, "................", 16);
	CHECK(memset(buf + 1, 0x141, 2) == buf + 1);
	CHECK_MEM(buf, ".AA.............", 16);
	memset(buf + 4, -1, 1);
	CHECK_EQ((unsigned char)buf[4], 0xff);
	bzero(buf + 5, 3);
	CHECK_MEM(buf, ".AA.\377\0\0\0........", 16);

	/* A count the compiler cannot see, so that the calls reach the library
	   (a constant 0 would have them folded away). */
	{
		static volatile size_t zero_cell;
		size_t zero = zero_cell;
		CHECK(memcpy(none, none, zero) == none);
		CHECK(memmove(none, none + 1, zero) == none);
		CHECK(memmove(none + 1, none, zero) == none + 1);
		CHECK(memset(none, 'x', zero) == none);
		bzero(none, zero);
		CHECK(memccpy(none, none, 'x', zero) == 0);
		mem_exchange(none, none, zero);
	}

	/* Writes end exactly at the count: the destinations end at a guard page. */
	{
		char *d = (char *)guard_tail(5);
		memcpy(d, "vwxyz", 5);
		CHECK_MEM(d, "vwxyz", 5);
		memmove(d, d + 1, 4);
		CHECK_MEM(d, "wxyzz", 5);
		memmove(d + 1, d, 4);
		CHECK_MEM(d, "wwxyz", 5);
		memset(d, 'q', 5);
		CHECK_MEM(d, "qqqqq", 5);
	}
}

static void test_exchange(void)
{
	char a[8], b[8];
	char *x = guard_tail(3), *y = guard_tail(3);
	h_copy(a, "abcdefg", 8);
	h_copy(b, "1234567", 8);
	mem_exchange(a + 1, b + 2, 4);
	CHECK_MEM(a, "a3456fg", 8);
	CHECK_MEM(b, "12bcde7", 8);
	h_copy(x, "xyz", 3);
	h_copy(y, "XYZ", 3);
	mem_exchange(x, y, 3);
	CHECK_MEM(x, "XYZ", 3);
	CHECK_MEM(y, "xyz", 3);
}

static const struct compare_case {
	const char *a, *b;
	size_t n;
	int result;
} compare_cases[] = {
	{"abc", "abc", 3, 0},
	{"abc", "abd", 3, 'c' - 'd'},
	{"abd", "abc", 3, 1},
	{"abc", "abd", 2, 0},          /* the difference lies past the count */
	{"\200", "\001", 1, 0x7f},     /* bytes are unsigned */
	{"\001", "\377", 1, -0xfe},
	{"\377", "\000", 1, 0xff},     /* not normalised to 1 */
	{"a\0b", "a\0c", 3, 'b' - 'c'}, /* zero bytes are ordinary */
	{"x", "y", 0, 0},
};

static void test_compare(void)
{
	size_t i;
	for (i = 0; i < sizeof compare_cases / sizeof *compare_cases; i++) {
		const struct compare_case *t = &compare_cases[i];
		/* Both operands end at a guard page after n bytes. */
		char *a = guard_bytes(t->a, t->n), *b = guard_bytes(t->b, t->n);
		test_case(t->a);
		CHECK_EQ(memcmp(t->a, t->b, t->n), t->result);
		CHECK_EQ(memcmp(a, b, t->n), t->result);
	}
	test_case(0);
	CHECK_EQ(memcmp(no_access(), no_access(), 0), 0);
}

static const struct search_case {
	const char *s;
	size_t n;
	int c;
	long first, last; /* offsets, -1 for none */
} search_cases[] = {
	{"abcabc", 6, 'b', 1, 4},
	{"abcabc", 6, 'a', 0, 3},
	{"abcabc", 6, 'c', 2, 5},
	{"abcabc", 6, 'x', -1, -1},
	{"abcabc", 6, 'b' + 0x100, 1, 4}, /* the low 8 bits count */
	{"abcabc", 4, 'c', 2, 2},         /* the second c lies past the count */
	{"abcabc", 1, 'b', -1, -1},
	{"a\0b\0", 4, 0, 1, 3},
	{"\200\377\200", 3, -128, 0, 2},  /* -128 is the byte 0x80 */
	{"\200\377\200", 3, 0xff, 1, 1},
	{"abc", 0, 'a', -1, -1},
};

static void test_search(void)
{
	size_t i;
	for (i = 0; i < sizeof search_cases / sizeof *search_cases; i++) {
		const struct search_case *t = &search_cases[i];
		/* The bytes end at a guard page for memchr and start right after
		 * one for memrchr, which reads downward. */
		char *tail = guard_bytes(t->s, t->n), *head = guard_head(t->s, t->n);
		test_case(t->s);
		CHECK_EQ(off(memchr(tail, t->c, t->n), tail), t->first);
		CHECK_EQ(off(memrchr(tail, t->c, t->n), tail), t->last);
		CHECK_EQ(off(memrchr(head, t->c, t->n), head), t->last);
		CHECK_EQ(off(memchr(head, t->c, t->n), head), t->first);
	}
	test_case(0);
}

static const struct memccpy_case {
	const char *src;
	size_t n;
	int c;
	long result;  /* offset in dst, -1 for null */
	size_t copied;
} memccpy_cases[] = {
	{"abc", 3, 'b', 2, 2},
	{"abc", 3, 'x', -1, 3},
	{"abc", 3, 'a', 1, 1},
	{"abc", 3, 'c', 3, 3},
	{"abc", 2, 'c', -1, 2},        /* the c lies past the count */
	{"a\0c", 3, 0, 2, 2},
	{"a\201c", 3, 0x181, 2, 2},    /* the low 8 bits count */
	{"abc", 0, 'a', -1, 0},
};

static void test_memccpy(void)
{
	size_t i;
	for (i = 0; i < sizeof memccpy_cases / sizeof *memccpy_cases; i++) {
		const struct memccpy_case *t = &memccpy_cases[i];
		char dst[8];
		char *src = guard_bytes(t->src, t->n);
		test_case(t->src);
		h_copy(dst, "........", 8);
		CHECK_EQ(off(memccpy(dst, src, t->c, t->n), dst), t->result);
		CHECK_MEM(dst, t->src, t->copied);
		CHECK_MEM(dst + t->copied, "........", 8 - t->copied);
		/* The destination ends at a guard page too. */
		if (t->n) {
			char *d = guard_tail(t->copied);
			CHECK_EQ(off(memccpy(d, src, t->c, t->n), d), t->result);
		}
	}
	test_case(0);
}

static const struct memmem_case {
	const char *h, *nd;
	long at;
} memmem_cases[] = {
	{"aaab", "aab", 1},
	{"aab", "ab", 1},
	{"abc", "", -1},
	{"", "", -1},
	{"", "a", -1},
	{"ab", "abc", -1},
	{"abc", "abc", 0},
	{"xabc", "abc", 1},
	{"abcab", "ab", 0},
	{"xxxab", "ab", 3},
	{"xxxaa", "aa", 3},
	{"aaaa", "aa", 0},
	{"abab", "ba", 1},
	{"abacab", "cab", 3},
	{"abcd", "c", 2},
	{"abcd", "e", -1},
	{"aaaaab", "aaab", 2},
	{"ababac", "abac", 2},
	{"xaxbxc", "xc", 4},
	{"zzzzy", "zy", 3},
	{"\200\001\377", "\001\377", 1},
	{"abcabd", "abd", 3},
};

/* The first position by brute force, for the exhaustive comparison. */
static long naive_find(const char *h, size_t hn, const char *nd, size_t nn)
{
	size_t j;
	if (nn == 0 || nn > hn)
		return -1;
	for (j = 0; j + nn <= hn; j++)
		if (h_mem_eq(h + j, nd, nn))
			return (long)j;
	return -1;
}

static void test_memmem(void)
{
	size_t i;
	for (i = 0; i < sizeof memmem_cases / sizeof *memmem_cases; i++) {
		const struct memmem_case *t = &memmem_cases[i];
		size_t hn = h_len(t->h), nn = h_len(t->nd);
		/* Haystack and needle both end at a guard page. */
		char *h = guard_bytes(t->h, hn), *nd = guard_bytes(t->nd, nn);
		test_case2(t->h, t->nd);
		CHECK_EQ(off(memmem(h, hn, nd, nn), h), t->at);
	}
	test_case(0);
	CHECK(memmem(no_access(), 0, no_access(), 0) == 0);
	CHECK(memmem("abc", 3, no_access(), 0) == 0);

	/* Every haystack of up to 8 bytes and every needle of up to 4 over a
	 * two-letter alphabet: the skips of either step must never pass a
	 * match.  Haystacks end at a guard page. */
	{
		char *page = guard_tail(8);
		size_t hn, nn;
		unsigned hbits, nbits;
		int mismatches = 0;
		for (hn = 0; hn <= 8; hn++)
			for (hbits = 0; hbits < 1u << hn; hbits++) {
				char *h = page + 8 - hn;
				for (i = 0; i < hn; i++)
					h[i] = (char)('a' + ((hbits >> i) & 1));
				for (nn = 1; nn <= 4; nn++)
					for (nbits = 0; nbits < 1u << nn; nbits++) {
						char nd[4];
						for (i = 0; i < nn; i++)
							nd[i] = (char)('a' + ((nbits >> i) & 1));
						if (off(memmem(h, hn, nd, nn), h) != naive_find(h, hn, nd, nn) &&
						    mismatches++ < 5) {
							/* the label: haystack and needle, terminated */
							char h_text[9], nd_text[5];
							h_copy(h_text, h, hn);
							h_text[hn] = 0;
							h_copy(nd_text, nd, nn);
							nd_text[nn] = 0;
							test_case2(h_text, nd_text);
							CHECK_EQ(off(memmem(h, hn, nd, nn), h), naive_find(h, hn, nd, nn));
							test_case(0);
						}
					}
			}
		CHECK_EQ(mismatches, 0);
	}
}

int main(void)
{
	test_copies();
	test_exchange();
	test_compare();
	test_search();
	test_memccpy();
	test_memmem();
	return test_end();
}
