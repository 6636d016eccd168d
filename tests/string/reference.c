/* Every byte routine of the library against a plain reference written
 * here, over seeded random contents from small alphabets (so that matches,
 * near-matches and case variants are common): every length from 0 to 64,
 * at every alignment of source and destination, each operand ending right
 * before a PROT_NONE page when its pad is 0.  A read or write past what a
 * routine may touch ends the test with SIGSEGV; a write inside the window
 * that the reference does not make shows as a difference of the windows.
 *
 * The references read and write through volatile pointers, so that the
 * compiler cannot turn one of them back into a call of the routine under
 * test. */
#include "harness.h"
#include <ctype.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

void mem_exchange(void *a, void *b, size_t n);

/* The compiler turns bzero and mempcpy into memset and memcpy; through
 * these the library's own are the ones tested. */
static void (*volatile call_bzero)(void *, size_t) = bzero;
static void *(*volatile call_mempcpy)(void *, const void *, size_t) = mempcpy;

typedef unsigned char byte;
typedef volatile byte vbyte;

#define SEED 0x2545f491u
#define MAX 64
#define PADS 4				    /* alignments 0 to 3 */
#define CASES ((MAX + 1) * PADS * PADS * 3) /* per routine */
#define WINDOW 192 /* what a case may touch, at the end of each page */

/* ---- the case under way: lengths, pads, random contents ---- */

static unsigned rng = SEED;
static const char *routine;
static unsigned case_index, reports;
static size_t N;
static unsigned PA, PB;

static unsigned next(void)
{
	rng ^= rng << 13;
	rng ^= rng >> 17;
	rng ^= rng << 5;
	return rng;
}

static unsigned below(unsigned n)
{
	return next() % n;
}

static void expect(int ok, const char *what)
{
	test_checks++;
	if (ok)
		return;
	test_failures++;
	if (++reports > 5)
		return;
	h_put("FAIL ");
	h_put(routine);
	h_put(": ");
	h_put(what);
	h_put(" (case ");
	h_put_dec(case_index);
	h_put(", n ");
	h_put_dec((long long)N);
	h_put(", pads ");
	h_put_dec(PA);
	h_put(" and ");
	h_put_dec(PB);
	h_put(", seed ");
	h_put_num(SEED);
	h_put(")\n");
}
#define EXPECT(e) expect(!!(e), #e)

static const byte mem_alphabet[] = {0, 'a', 'b', 0x80, 0xff};
/* Letters in both cases (Latin-1's too), one that has no upper case and
 * one between the cases. */
static const byte str_alphabet[] = {'a', 'b', 'A', '_', 0xe1, 0xc1, 0xff};
static const byte two_letters[] = {'a', 'b'};
#define ALPHABET(a) a, sizeof a

static void fill(byte *p, size_t n, const byte *alphabet, unsigned size)
{
	size_t i;
	for (i = 0; i < n; i++)
		p[i] = alphabet[below(size)];
}

/* n bytes of str_alphabet and a terminator, ending pad bytes before end. */
static byte *string_at(byte *end, size_t n, unsigned pad)
{
	byte *s = end - n - 1 - pad;
	fill(s, n, ALPHABET(str_alphabet));
	s[n] = 0;
	return s;
}

/* A character argument: a byte of the alphabet, the terminator or one
 * absent from every alphabet, often with other bits above the low 8. */
static int character(const byte *alphabet, unsigned size)
{
	unsigned k = below(size + 2);
	int c = k < size ? alphabet[k] : k == size ? 0 : 'z';
	return c + 256 * ((int)below(3) - 1);
}

/* ---- the pages: two sources, and the destination twice, one for the
 * library and one for the reference; each pointer is where its page ends
 * and the PROT_NONE page begins ---- */

static byte *end1, *end2, *got_end, *want_end;

static long off(const void *p, const byte *end)
{
	return p ? (long)((const byte *)p - end) : 1;
}

/* The same random bytes in both destination windows. */
static void prime(void)
{
	fill(got_end - WINDOW, WINDOW, ALPHABET(mem_alphabet));
	h_copy((char *)want_end - WINDOW, (const char *)got_end - WINDOW, WINDOW);
}

/* At d in the library's window, the same at the reference's. */
static byte *twin(const byte *d)
{
	return want_end - (got_end - d);
}

static void expect_windows(void)
{
	expect(h_mem_eq(got_end - WINDOW, want_end - WINDOW, WINDOW), "the bytes written");
}

/* ---- the references ---- */

static void ref_copy(vbyte *d, const vbyte *s, size_t n)
{
	size_t i;
	for (i = 0; i < n; i++)
		d[i] = s[i];
}

static void ref_move(vbyte *d, const vbyte *s, size_t n)
{
	byte t[MAX];
	size_t i;
	for (i = 0; i < n; i++)
		((vbyte *)t)[i] = s[i];
	ref_copy(d, t, n);
}

static void ref_fill(vbyte *d, int c, size_t n)
{
	size_t i;
	for (i = 0; i < n; i++)
		d[i] = (byte)c;
}

static int ref_compare(const vbyte *a, const vbyte *b, size_t n)
{
	size_t i;
	for (i = 0; i < n; i++)
		if (a[i] != b[i])
			return a[i] - b[i];
	return 0;
}

static const byte *ref_find(const vbyte *s, int c, size_t n)
{
	size_t i;
	for (i = 0; i < n; i++)
		if (s[i] == (byte)c)
			return (const byte *)s + i;
	return 0;
}

static const byte *ref_find_last(const vbyte *s, int c, size_t n)
{
	const byte *last = 0;
	size_t i;
	for (i = 0; i < n; i++)
		if (s[i] == (byte)c)
			last = (const byte *)s + i;
	return last;
}

static size_t ref_length(const vbyte *s, size_t max)
{
	size_t n = 0;
	while (n < max && s[n])
		n++;
	return n;
}

static const byte *ref_search(const byte *h, size_t hn, const byte *nd, size_t nn)
{
	size_t j;
	if (nn == 0 || nn > hn)
		return 0;
	for (j = 0; j + nn <= hn; j++)
		if (ref_compare(h + j, nd, nn) == 0)
			return h + j;
	return 0;
}

static int ref_fold(int c)
{
	return islower(c) && isupper(c - 0x20) ? c - 0x20 : c;
}

static int ref_string_compare(const vbyte *a, const vbyte *b, size_t n, int folded)
{
	size_t i;
	for (i = 0; i < n; i++) {
		int x = folded ? ref_fold(a[i]) : a[i], y = folded ? ref_fold(b[i]) : b[i];
		if (x != y)
			return x - y;
		if (!a[i])
			break;
	}
	return 0;
}

static int ref_in(const byte *set, byte c)
{
	for (; *set; set++)
		if (*set == c)
			return 1;
	return 0;
}

static size_t ref_span(const byte *s, const byte *set, int in)
{
	size_t i = 0;
	while (s[i] && ref_in(set, s[i]) == in)
		i++;
	return i;
}

static char *ref_cursor;

static char *ref_sep(char **sp, const byte *delim)
{
	char *token = *sp, *p;
	if (!token)
		return 0;
	for (p = token; *p && !ref_in(delim, (byte)*p); p++)
		;
	*sp = *p ? p + 1 : 0;
	*p = 0;
	return token;
}

/* ---- the cases: the block routines ---- */

static void copy(int to_end)
{
	byte *s = end1 - N - PA, *d = got_end - N - PB;
	fill(s, N, ALPHABET(mem_alphabet));
	prime();
	if (to_end)
		EXPECT(call_mempcpy(d, s, N) == d + N);
	else
		EXPECT(memcpy(d, s, N) == d);
	ref_copy(twin(d), s, N);
	expect_windows();
}

static void case_memcpy(void)
{
	copy(0);
}

static void case_mempcpy(void)
{
	copy(1);
}

/* Source and destination in one window, distance 0 to n + 1 apart, either
 * one above; the higher block ends pad bytes before the guard page. */
static void case_memmove(void)
{
	size_t apart = below((unsigned)N + 2);
	byte *low = got_end - N - apart - PA, *high = low + apart;
	byte *d = below(2) ? low : high, *s = d == low ? high : low;
	prime();
	EXPECT(memmove(d, s, N) == d);
	ref_move(twin(d), twin(s), N);
	expect_windows();
}

static void case_memset(void)
{
	byte *d = got_end - N - PA;
	int c = (int)below(0x300) - 0x100;
	prime();
	EXPECT(memset(d, c, N) == d);
	ref_fill(twin(d), c, N);
	expect_windows();
}

static void case_bzero(void)
{
	byte *d = got_end - N - PA;
	prime();
	call_bzero(d, N);
	ref_fill(twin(d), 0, N);
	expect_windows();
}

/* b is a copy of a, often with one byte changed. */
static void case_memcmp(void)
{
	byte *a = end1 - N - PA, *b = end2 - N - PB;
	fill(a, N, ALPHABET(mem_alphabet));
	h_copy((char *)b, (const char *)a, N);
	if (N && below(3))
		b[below((unsigned)N)] = mem_alphabet[below(sizeof mem_alphabet)];
	EXPECT(memcmp(a, b, N) == ref_compare(a, b, N));
}

static void case_memchr(void)
{
	byte *s = end1 - N - PA;
	int c = character(ALPHABET(mem_alphabet));
	fill(s, N, ALPHABET(mem_alphabet));
	EXPECT(memchr(s, c, N) == ref_find(s, c, N));
}

static void case_memrchr(void)
{
	byte *s = end1 - N - PA;
	int c = character(ALPHABET(mem_alphabet));
	fill(s, N, ALPHABET(mem_alphabet));
	EXPECT(memrchr(s, c, N) == ref_find_last(s, c, N));
}

static void case_memccpy(void)
{
	byte *s = end1 - N - PA, *d = got_end - N - PB;
	int c = character(ALPHABET(mem_alphabet));
	const byte *hit;
	fill(s, N, ALPHABET(mem_alphabet));
	prime();
	hit = ref_find(s, c, N);
	EXPECT(off(memccpy(d, s, c, N), got_end) == off(hit ? twin(d) + (hit - s) + 1 : 0, want_end));
	ref_copy(twin(d), s, hit ? (size_t)(hit - s) + 1 : N);
	expect_windows();
}

/* A needle of up to 5 bytes in t, most often cut from the haystack and
 * then sometimes changed in one byte. */
static size_t needle(byte *t, const byte *h, size_t hn)
{
	size_t nn = below(6);
	if (hn >= nn && below(4)) {
		h_copy((char *)t, (const char *)h + below((unsigned)(hn - nn + 1)), nn);
		if (nn && below(2))
			t[below((unsigned)nn)] ^= 3;
	} else {
		fill(t, nn, ALPHABET(two_letters));
	}
	return nn;
}

static void case_memmem(void)
{
	byte *h = end1 - N - PA, *nd, t[6];
	size_t nn;
	fill(h, N, ALPHABET(two_letters));
	nn = needle(t, h, N);
	nd = end2 - nn - PB;
	h_copy((char *)nd, (const char *)t, nn);
	EXPECT(memmem(h, N, nd, nn) == ref_search(h, N, nd, nn));
}

static void case_mem_exchange(void)
{
	byte *a = got_end - N - PA, *b = a - N - PB;
	byte t[MAX];
	prime();
	mem_exchange(a, b, N);
	ref_copy(t, twin(a), N);
	ref_copy(twin(a), twin(b), N);
	ref_copy(twin(b), t, N);
	expect_windows();
}

/* ---- the string routines ---- */

static void case_strlen(void)
{
	byte *s = string_at(end1, N, PA);
	EXPECT(strlen((char *)s) == N);
}

/* max bytes, a terminator among them now and then; when max is N they end
 * at the guard page. */
static void case_strnlen(void)
{
	byte *s = end1 - N - PA;
	size_t max = below(2) ? N : below((unsigned)N + 1);
	fill(s, N, ALPHABET(str_alphabet));
	if (N && below(2))
		s[below((unsigned)N)] = 0;
	EXPECT(strnlen((char *)s, max) == ref_length(s, max));
}

static void string_copy(int to_end)
{
	byte *s = string_at(end1, N, PA), *d = got_end - N - 1 - PB;
	prime();
	if (to_end)
		EXPECT(stpcpy((char *)d, (char *)s) == (char *)d + N);
	else
		EXPECT(strcpy((char *)d, (char *)s) == (char *)d);
	ref_copy(twin(d), s, N + 1);
	expect_windows();
}

static void case_strcpy(void)
{
	string_copy(0);
}

static void case_stpcpy(void)
{
	string_copy(1);
}

/* A count of N, a source shorter or longer than it. */
static void bounded_copy(int to_end)
{
	size_t length = below((unsigned)N + 5), k = length < N ? length : N;
	byte *s = string_at(end1, length, PA), *d = got_end - N - PB;
	prime();
	if (to_end)
		EXPECT(stpncpy((char *)d, (char *)s, N) == (char *)d + k);
	else
		EXPECT(strncpy((char *)d, (char *)s, N) == (char *)d);
	ref_copy(twin(d), s, k);
	ref_fill(twin(d) + k, 0, N - k);
	expect_windows();
}

static void case_strncpy(void)
{
	bounded_copy(0);
}

static void case_stpncpy(void)
{
	bounded_copy(1);
}

/* A destination string of m bytes at d, the same in both windows. */
static void destination_string(byte *d, size_t m)
{
	fill(d, m, ALPHABET(str_alphabet));
	d[m] = 0;
	h_copy((char *)twin(d), (const char *)d, m + 1);
}

static void case_strcat(void)
{
	size_t m = below(8);
	byte *s = string_at(end1, N, PA), *d = got_end - m - N - 1 - PB;
	prime();
	destination_string(d, m);
	EXPECT(strcat((char *)d, (char *)s) == (char *)d);
	ref_copy(twin(d) + m, s, N + 1);
	expect_windows();
}

/* Appends min(length, N) bytes and a terminator, ending at the pad. */
static void case_strncat(void)
{
	size_t length = below((unsigned)N + 5), k = length < N ? length : N, m = below(8);
	byte *s = string_at(end1, length, PA), *d = got_end - m - k - 1 - PB;
	prime();
	destination_string(d, m);
	EXPECT(strncat((char *)d, (char *)s, N) == (char *)d);
	ref_copy(twin(d) + m, s, k);
	twin(d)[m + k] = 0;
	expect_windows();
}

/* A size of N, a source shorter or longer than it. */
static void case_strlcpy(void)
{
	size_t length = below((unsigned)N + 5), k;
	byte *s = string_at(end1, length, PA), *d = got_end - N - PB;
	prime();
	EXPECT(strlcpy((char *)d, (char *)s, N) == length);
	if (N) {
		k = length < N - 1 ? length : N - 1;
		ref_copy(twin(d), s, k);
		twin(d)[k] = 0;
	}
	expect_windows();
}

/* A size of N; the destination's string within it, or filling it with no
 * terminator. */
static void case_strlcat(void)
{
	size_t length = below(20), m = below((unsigned)N + 2), k;
	byte *s = string_at(end1, length, PA), *d = got_end - N - PB;
	prime();
	fill(d, N, ALPHABET(str_alphabet));
	if (m < N)
		d[m] = 0;
	else
		m = N;
	h_copy((char *)twin(d), (const char *)d, N);
	EXPECT(strlcat((char *)d, (char *)s, N) == m + length);
	if (m < N) {
		k = length < N - m - 1 ? length : N - m - 1;
		ref_copy(twin(d) + m, s, k);
		twin(d)[m + k] = 0;
	}
	expect_windows();
}

/* Two strings that end at their guard pages: b is a copy of a, then often
 * changed in one byte, cut short or made longer. */
static void string_pair(byte **a, byte **b)
{
	byte t[MAX + 8];
	size_t m = N, k;
	*a = string_at(end1, N, PA);
	h_copy((char *)t, (const char *)*a, N + 1);
	switch (below(4)) {
	case 1:
		if (N)
			t[below((unsigned)N)] = str_alphabet[below(sizeof str_alphabet)];
		break;
	case 2:
		m = below((unsigned)N + 1);
		t[m] = 0;
		break;
	case 3:
		m = N + 1 + below(4);
		for (k = N; k < m; k++)
			t[k] = str_alphabet[below(sizeof str_alphabet)];
		t[m] = 0;
		break;
	}
	*b = end2 - m - 1 - PB;
	h_copy((char *)*b, (const char *)t, m + 1);
}

static void case_strcmp(void)
{
	byte *a, *b;
	string_pair(&a, &b);
	EXPECT(strcmp((char *)a, (char *)b) == ref_string_compare(a, b, (size_t)-1, 0));
	EXPECT(strcmp((char *)b, (char *)a) == ref_string_compare(b, a, (size_t)-1, 0));
}

static void case_strncmp(void)
{
	byte *a, *b;
	size_t n = below((unsigned)N + 3);
	string_pair(&a, &b);
	EXPECT(strncmp((char *)a, (char *)b, n) == ref_string_compare(a, b, n, 0));
}

static void case_strcasecmp(void)
{
	byte *a, *b;
	string_pair(&a, &b);
	EXPECT(strcasecmp((char *)a, (char *)b) == ref_string_compare(a, b, (size_t)-1, 1));
}

static void case_strncasecmp(void)
{
	byte *a, *b;
	size_t n = below((unsigned)N + 3);
	string_pair(&a, &b);
	EXPECT(strncasecmp((char *)a, (char *)b, n) == ref_string_compare(a, b, n, 1));
}

static void case_strchr(void)
{
	byte *s = string_at(end1, N, PA);
	int c = character(ALPHABET(str_alphabet));
	EXPECT(strchr((char *)s, c) == (char *)ref_find(s, c, N + 1));
}

static void case_strchrnul(void)
{
	byte *s = string_at(end1, N, PA);
	int c = character(ALPHABET(str_alphabet));
	const byte *hit = ref_find(s, c, N + 1);
	EXPECT(strchrnul((char *)s, c) == (char *)(hit ? hit : s + N));
}

static void case_strrchr(void)
{
	byte *s = string_at(end1, N, PA);
	int c = character(ALPHABET(str_alphabet));
	EXPECT(strrchr((char *)s, c) == (char *)ref_find_last(s, c, N + 1));
}

static void case_strstr(void)
{
	byte *h = end1 - N - 1 - PA, *nd, t[6];
	size_t nn;
	fill(h, N, ALPHABET(two_letters));
	h[N] = 0;
	nn = needle(t, h, N);
	nd = end2 - nn - 1 - PB;
	h_copy((char *)nd, (const char *)t, nn);
	nd[nn] = 0;
	EXPECT(strstr((char *)h, (char *)nd) == (char *)(nn ? ref_search(h, N, nd, nn) : h));
}

/* A set of 0 to 4 bytes, repeats allowed, ending at its guard page. */
static byte *set_at(void)
{
	size_t n = below(5);
	return string_at(end2, n, PB);
}

static void case_strspn(void)
{
	byte *s = string_at(end1, N, PA), *set = set_at();
	EXPECT(strspn((char *)s, (char *)set) == ref_span(s, set, 1));
}

static void case_strcspn(void)
{
	byte *s = string_at(end1, N, PA), *set = set_at();
	EXPECT(strcspn((char *)s, (char *)set) == ref_span(s, set, 0));
}

static void case_strpbrk(void)
{
	byte *s = string_at(end1, N, PA), *set = set_at();
	size_t i = ref_span(s, set, 0);
	EXPECT(strpbrk((char *)s, (char *)set) == (s[i] ? (char *)s + i : 0));
}

/* The whole split of one string, in both windows. */
static void split(char *(*next_token)(char **, const char *, int), char *(*ref_token)(char **, const byte *, int))
{
	byte *d = got_end - N - 1 - PA, *delim = set_at();
	char *p, *q, *t, *u;
	int first = 1, tokens = 0;
	prime();
	fill(d, N, ALPHABET(str_alphabet));
	d[N] = 0;
	h_copy((char *)twin(d), (const char *)d, N + 1);
	p = (char *)d;
	q = (char *)twin(d);
	do {
		t = next_token(&p, (char *)delim, first);
		u = ref_token(&q, delim, first);
		first = 0;
		EXPECT(off(t, got_end) == off(u, want_end));
	} while (t && u && ++tokens <= MAX + 2);
	expect_windows();
}

static char *by_strsep(char **sp, const char *delim, int first)
{
	return strsep(sp, delim);
}

static char *ref_by_strsep(char **sp, const byte *delim, int first)
{
	return ref_sep(sp, delim);
}

static char *by_strtok(char **sp, const char *delim, int first)
{
	return strtok(first ? *sp : 0, delim);
}

static char *ref_by_strtok(char **sp, const byte *delim, int first)
{
	char *t;
	if (first)
		ref_cursor = *sp;
	do
		t = ref_sep(&ref_cursor, delim);
	while (t && !*t);
	return t;
}

static void case_strsep(void)
{
	split(by_strsep, ref_by_strsep);
}

static void case_strtok(void)
{
	split(by_strtok, ref_by_strtok);
}

static void case_strdup(void)
{
	byte *s = string_at(end1, N, PA);
	char *p = strdup((char *)s);
	EXPECT(p && h_mem_eq(p, s, N + 1));
	free(p);
}

static void case_strndup(void)
{
	byte *s = string_at(end1, N, PA);
	size_t n = below((unsigned)N + 3), k = n < N ? n : N;
	char *p = strndup((char *)s, n);
	EXPECT(p && h_mem_eq(p, s, k) && p[k] == 0);
	free(p);
}

static const struct {
	const char *name;
	void (*run)(void);
} routines[] = {
	{"memcpy", case_memcpy},
	{"mempcpy", case_mempcpy},
	{"memmove", case_memmove},
	{"memset", case_memset},
	{"bzero", case_bzero},
	{"memcmp", case_memcmp},
	{"memchr", case_memchr},
	{"memrchr", case_memrchr},
	{"memccpy", case_memccpy},
	{"memmem", case_memmem},
	{"mem_exchange", case_mem_exchange},
	{"strlen", case_strlen},
	{"strnlen", case_strnlen},
	{"strcpy", case_strcpy},
	{"stpcpy", case_stpcpy},
	{"strncpy", case_strncpy},
	{"stpncpy", case_stpncpy},
	{"strcat", case_strcat},
	{"strncat", case_strncat},
	{"strlcpy", case_strlcpy},
	{"strlcat", case_strlcat},
	{"strcmp", case_strcmp},
	{"strncmp", case_strncmp},
	{"strcasecmp", case_strcasecmp},
	{"strncasecmp", case_strncasecmp},
	{"strchr", case_strchr},
	{"strchrnul", case_strchrnul},
	{"strrchr", case_strrchr},
	{"strstr", case_strstr},
	{"strspn", case_strspn},
	{"strcspn", case_strcspn},
	{"strpbrk", case_strpbrk},
	{"strsep", case_strsep},
	{"strtok", case_strtok},
	{"strdup", case_strdup},
	{"strndup", case_strndup},
};

static byte *page_end(void)
{
	return (byte *)guard_tail(4096) + 4096;
}

int main(void)
{
	unsigned r;
	end1 = page_end();
	end2 = page_end();
	got_end = page_end();
	want_end = page_end();
	for (r = 0; r < sizeof routines / sizeof routines[0]; r++) {
		routine = routines[r].name;
		reports = 0;
		for (case_index = 0; case_index < CASES; case_index++) {
			N = case_index % (MAX + 1);
			PA = case_index / (MAX + 1) % PADS;
			PB = case_index / ((MAX + 1) * PADS) % PADS;
			routines[r].run();
		}
	}
	return test_end();
}
