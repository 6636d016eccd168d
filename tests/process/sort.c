/* qsort against an insertion sort on random arrays of many element sizes
 * and counts, with its comparator calls counted and watched; bsearch over
 * every present and absent key; the rand48 sequences from known seeds. */
#include "harness.h"
#include <stdlib.h>

#define MAX_COUNT 1000
#define MAX_SIZE 64

static unsigned char array[MAX_COUNT * MAX_SIZE], reference[MAX_COUNT * MAX_SIZE];
static size_t element_size;
static unsigned long compare_calls;
static const unsigned char *first_pair[2];

/* Elements compare by their bytes; keys come from a small range, so that
 * equal elements are common. */
static int compare_bytes(const void *a, const void *b)
{
	const unsigned char *x = a, *y = b;
	size_t i;
	if (compare_calls++ == 0) {
		first_pair[0] = x;
		first_pair[1] = y;
	}
	for (i = 0; i < element_size; i++)
		if (x[i] != y[i])
			return x[i] < y[i] ? -1000 : 1000; /* any size, not just 1 */
	return 0;
}

static unsigned long random_state = 12345;
static unsigned next_random(void)
{
	random_state = random_state * 1103515245 + 12345;
	return (unsigned)(random_state >> 16) & 0x7fff;
}

static void insertion_sort(unsigned char *a, size_t n, size_t size)
{
	unsigned char tmp[MAX_SIZE];
	size_t i, j, k;
	for (i = 1; i < n; i++) {
		for (k = 0; k < size; k++)
			tmp[k] = a[i * size + k];
		for (j = i; j > 0 && compare_bytes(a + (j - 1) * size, tmp) > 0; j--)
			for (k = 0; k < size; k++)
				a[j * size + k] = a[(j - 1) * size + k];
		for (k = 0; k < size; k++)
			a[j * size + k] = tmp[k];
	}
}

static void test_against_reference(void)
{
	static const size_t sizes[] = {1, 3, 4, 8, 13, 64};
	static const size_t counts[] = {0, 1, 2, 3, 10, 11, 12, 13, 14, 100, 257, 1000};
	size_t s, c, i, round;

	for (s = 0; s < sizeof sizes / sizeof *sizes; s++) {
		element_size = sizes[s];
		for (round = 0; round < sizeof counts / sizeof *counts + 8; round++) {
			/* the fixed counts, then random ones */
			size_t n = round < sizeof counts / sizeof *counts ? counts[round] : next_random() % (MAX_COUNT + 1);
			unsigned range = round & 1 ? 4 : 256;
			char size_label[24], count_label[24];
			test_case2(test_number(size_label, sizeof size_label, "size ", (long long)element_size),
				   test_number(count_label, sizeof count_label, "count ", (long long)n));
			for (i = 0; i < n * element_size; i++)
				array[i] = reference[i] = (unsigned char)(next_random() % range);
			insertion_sort(reference, n, element_size);
			qsort(array, n, element_size, compare_bytes);
			CHECK_MEM(array, reference, n * element_size);
		}
	}
	test_case(0);
	/* already sorted and reversed */
	element_size = 4;
	for (c = 0; c < 2; c++) {
		for (i = 0; i < 4 * MAX_COUNT; i++)
			array[i] = (unsigned char)(c ? (4 * MAX_COUNT - 1 - i) >> 4 : i >> 4);
		for (i = 0; i < 4 * MAX_COUNT; i++)
			reference[i] = (unsigned char)(i >> 4);
		insertion_sort(reference, MAX_COUNT, 4);
		qsort(array, MAX_COUNT, 4, compare_bytes);
		CHECK_MEM(array, reference, 4 * MAX_COUNT);
	}
}

/* A comb sort by the rules it has always had: passes with gaps shrinking
 * by 10/13 (9 and 10 made 11, 0 made 1), each exchanging the pairs gap
 * apart that compare greater, until a pass with gap 1 exchanges nothing.
 * Elements are a key byte and a tag byte; only the key is compared, so
 * the tags show where each of the equal elements ends up. */
static int compare_keys(const void *a, const void *b)
{
	const unsigned char *x = a, *y = b;
	compare_calls++;
	return x[0] < y[0] ? -1 : x[0] > y[0];
}

static void comb_model(unsigned char *a, size_t n)
{
	size_t gap = n, i;
	int swapped;
	if (n == 0)
		return;
	do {
		gap = gap * 10 / 13;
		if (gap == 9 || gap == 10)
			gap = 11;
		if (gap == 0)
			gap = 1;
		swapped = 0;
		for (i = 0; i + gap < n; i++) {
			unsigned char *x = a + 2 * i, *y = a + 2 * (i + gap), t0 = x[0], t1 = x[1];
			if (compare_keys(x, y) > 0) {
				x[0] = y[0], x[1] = y[1], y[0] = t0, y[1] = t1;
				swapped = 1;
			}
		}
	} while (gap > 1 || swapped);
}

/* For a consistent comparator the arrangement is the comb sort's, equal
 * keys included, in fewer calls. */
static void test_same_arrangement(void)
{
	static const size_t counts[] = {2, 3, 11, 12, 13, 50, 257, 1000};
	size_t c, i;
	for (c = 0; c < sizeof counts / sizeof *counts; c++) {
		unsigned long model_calls;
		size_t n = counts[c];
		int range;
		for (range = 2; range <= 256; range *= 8) {
			for (i = 0; i < n; i++) {
				array[2 * i] = reference[2 * i] = (unsigned char)(next_random() % range);
				array[2 * i + 1] = reference[2 * i + 1] = (unsigned char)i;
			}
			compare_calls = 0;
			comb_model(reference, n);
			model_calls = compare_calls;
			compare_calls = 0;
			qsort(array, n, 2, compare_keys);
			CHECK_MEM(array, reference, 2 * n);
			CHECK(compare_calls <= model_calls);
		}
	}
}

/* A comparator that never answers 0 (a < b ? -1 : 1) calls equal keys
 * out of order whichever way round they stand: the sort still ends,
 * within n * n calls, with the keys in order. */
static unsigned long call_limit;
static int compare_never_equal(const void *a, const void *b)
{
	const unsigned char *x = a, *y = b;
	if (++compare_calls > call_limit) {
		h_put("FAIL: qsort goes on calling a comparator that never answers 0\n");
		_exit(1);
	}
	return x[0] < y[0] ? -1 : 1;
}

static void test_any_comparator_ends(void)
{
	static const size_t counts[] = {2, 3, 12, 100, 1000};
	size_t c, i;
	for (c = 0; c < sizeof counts / sizeof *counts; c++) {
		size_t n = counts[c];
		for (i = 0; i < n; i++)
			array[i] = (unsigned char)(next_random() % 8);
		compare_calls = 0;
		call_limit = n * n;
		qsort(array, n, 1, compare_never_equal);
		for (i = 1; i < n; i++)
			CHECK(array[i - 1] <= array[i]);
	}
}

/* How often compar runs for the smallest arrays, and where the comb
 * starts: 12 elements begin with gap 11, not 9. */
static void test_calls(void)
{
	static const struct {
		size_t n;
		unsigned char bytes[12];
		unsigned long calls;
	} cases[] = {
		{0, {0}, 0},
		{1, {5}, 0},
		{2, {1, 2}, 1},     /* the one pair */
		{2, {2, 1}, 1},     /* one exchange, and the pair is in order */
		{2, {3, 3}, 1},     /* equal elements are not exchanged */
		{12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1 + 4 + 6 + 8 + 9 + 10 + 11},
	};
	size_t i;
	element_size = 1;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		compare_calls = 0;
		first_pair[0] = first_pair[1] = 0;
		h_copy((char *)array, (const char *)cases[i].bytes, cases[i].n);
		qsort(array, cases[i].n, 1, compare_bytes);
		CHECK_EQ(compare_calls, cases[i].calls);
		if (cases[i].n == 12) {
			CHECK(first_pair[0] == array && first_pair[1] == array + 11);
		}
	}
	/* a null base with no elements is never looked at */
	compare_calls = 0;
	qsort(0, 0, 4, compare_bytes);
	CHECK_EQ(compare_calls, 0);
}

static const int *bsearch_key;
static int compare_key_first(const void *key, const void *element)
{
	int k = *(const int *)key, e = *(const int *)element;
	compare_calls++;
	if (key != (const void *)bsearch_key)
		test_failures++, h_put("FAIL: bsearch passed the key second\n");
	return k < e ? -1 : k > e;
}

static void test_bsearch(void)
{
	static int sorted[257];
	int n, i, key;
	for (i = 0; i < 257; i++)
		sorted[i] = 2 * i + 1; /* odd numbers present, even absent */
	bsearch_key = &key;
	for (n = 0; n <= 257; n += n < 10 ? 1 : 31) {
		char label[24];
		test_case(test_number(label, sizeof label, "count ", n));
		for (key = 0; key <= 2 * n + 1; key++) {
			int *found = bsearch(&key, sorted, (size_t)n, sizeof *sorted, compare_key_first);
			if (key & 1 && key < 2 * n)
				CHECK(found == &sorted[key / 2]);
			else
				CHECK(found == 0);
		}
	}
	test_case(0);
	compare_calls = 0;
	key = 1;
	CHECK(bsearch(&key, 0, 0, sizeof key, compare_key_first) == 0);
	CHECK_EQ(compare_calls, 0);
}

extern unsigned short rand48_state[3];

static void test_rand48(void)
{
	unsigned short x[3] = {0, 0, 0}, seed[3] = {0x1234, 0x5678, 0x9abc}, *previous;

	/* unseeded: the state starts at 0 */
	CHECK_EQ(lrand48(), 0);
	CHECK_EQ(lrand48(), 2116118);
	CHECK_EQ(lrand48(), 89401895);

	srand48(0);
	CHECK_EQ(lrand48(), 366850414);
	CHECK_EQ(lrand48(), 1610402240);
	CHECK_EQ(lrand48(), 206956554);
	srand48(0);
	CHECK_EQ(mrand48(), 733700828);
	CHECK_EQ(mrand48(), -1074162815);
	srand48(1);
	CHECK_EQ(lrand48(), 89400484);

	/* seed48 hands back the state before it */
	srand48(1);
	previous = seed48(seed);
	CHECK_EQ(previous[0], 0x330E);
	CHECK_EQ(previous[1], 1);
	CHECK_EQ(previous[2], 0);
	CHECK_EQ(rand48_state[0], 0x1234);
	CHECK_EQ(rand48_state[2], 0x9abc);
	/* srand48 takes the seed's low 32 bits */
	srand48((long)0x89abcdefL);
	CHECK_EQ(rand48_state[0], 0x330E);
	CHECK_EQ(rand48_state[1], 0xcdef);
	CHECK_EQ(rand48_state[2], 0x89ab);

	/* the caller's state: the same sequence, the library's untouched */
	srand48(5);
	CHECK_EQ(nrand48(x), 0);
	CHECK_EQ(nrand48(x), 2116118);
	CHECK_EQ(x[0], 0xe6ba);
	CHECK_EQ(jrand48(x), 2 * 89401895); /* bit 16 of the state is clear */
	x[0] = 0x330E, x[1] = 0, x[2] = 0;
	CHECK_EQ(jrand48(x), 733700828);
	CHECK_EQ(jrand48(x), -1074162815);
	CHECK_EQ(rand48_state[0], 0x330E);
	CHECK_EQ(rand48_state[1], 5);
	CHECK_EQ(rand48_state[2], 0);
}

int main(void)
{
	test_against_reference();
	test_same_arrangement();
	test_any_comparator_ends();
	test_calls();
	test_bsearch();
	test_rand48();
	return test_end();
}
