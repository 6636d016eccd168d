/* realloc and calloc: when a block stays and when it moves, how many bytes
 * a move copies, sizes no block can hold, and the zero fill. */
#include "heap_walk.h"
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>

static size_t zeros_end(const unsigned char *p, size_t from, size_t to)
{
	while (from < to && p[from] == 0)
		from++;
	return from;
}

/* realloc(NULL, n) is malloc(n); realloc(p, 0) frees p. */
static void null_and_zero(void)
{
	void *p;
	const char *t;

	CHECK(heap_is_empty());
	heap_trace_begin();
	p = realloc(0, 10);
	t = heap_trace_end();
	CHECK(p != 0);
	CHECK_EQ((unsigned long)p & 15, 0);
	CHECK_EQ(heap_block_of(p)->length, 32);
	CHECK_HEAP(&p, 1);
	CHECK_CALLS(t, "mmap2(NULL,65536,", 1);

	heap_trace_begin();
	errno = 0;
	CHECK(realloc(p, 0) == 0);
	t = heap_trace_end();
	CHECK_ERRNO(0);
	CHECK_CALLS(t, "munmap(", 1);
	CHECK(heap_is_empty());
}

/*
 * A 1000-byte request makes a block of 1024, 1008 bytes of payload, all of
 * it filled.  A new size whose block (need) fits and is at least a quarter
 * of 1024 keeps the block; any other moves it into a block asked for need
 * bytes, with the smaller of need and 1008 bytes copied.  The new block is
 * cut from memory the heap never wrote, so what follows the copy in it is
 * still zero.
 */
static void keep_or_move(void)
{
	static const struct {
		size_t size;
		int moves;
		size_t copied;
	} cases[] = {
		{1000, 0, 0},
		{1008, 0, 0},  /* need 1024: the whole block */
		{300, 0, 0},   /* need 320 */
		{225, 0, 0},   /* need 256, a quarter exactly */
		{224, 1, 240}, /* need 240, under a quarter: moves */
		{100, 1, 128}, /* need 128 */
		{1, 1, 32},    /* need 32 */
		{1009, 1, 1008}, /* need 1040: grows, never in place */
		{5000, 1, 1008},
	};
	unsigned i;

	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		unsigned char *p, *q;
		unsigned need;

		CHECK(heap_is_empty());
		p = malloc(1000);
		heap_fill(p, 1008, 0);
		q = realloc(p, cases[i].size);
		CHECK(q != 0);
		if (!q)
			continue;
		CHECK_HEAP((void **)&q, 1);
		if (!cases[i].moves) {
			CHECK(q == p);
			CHECK_EQ(heap_block_of(q)->length, 1024);
			CHECK_EQ(heap_pattern_ends(q, 0, 1008, 0), 1008);
			free(q);
			continue;
		}
		CHECK(q != p);
		need = (unsigned)((cases[i].size + 31) & ~(size_t)15);
		/* The new block holds need bytes of payload. */
		CHECK_EQ(heap_block_of(q)->length, need + 16);
		CHECK_EQ(heap_pattern_ends(q, 0, need, 0), cases[i].copied);
		CHECK_EQ(zeros_end(q, cases[i].copied, need), need);
		/* The old block is free again: merged or on its own. */
		CHECK(heap_block_of(p)->kind == block_free);
		free(q);
		CHECK(heap_is_empty());
	}
}

/* A size above PTRDIFF_MAX, or whose block length does not fit in 32
 * bits, fails as malloc fails for it: null, ENOMEM, no system call, the
 * block as it was.  So does a size the kernel cannot map (the address
 * space taken), with the kernel's error. */
static void sizes_no_block_holds(void)
{
	static const struct {
		size_t size;
		int calls;
	} cases[] = {
		{(size_t)-1, 0},
		{0xffffffe1, 0},
		{0xffffffe0, 0}, /* its block fits; the payload asked of malloc does not */
		{0xffff0000, 0}, /* the mapping for it would be 4 GiB */
		{0xf0000000, 0},
		{(size_t)PTRDIFF_MAX + 1, 0},
		{PTRDIFF_MAX, 1}, /* the kernel refuses */
	};
	unsigned i;
	unsigned char *p = malloc(100);

	heap_fill(p, 112, 0);
	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		const char *t;
		if (cases[i].calls)
			CHECK(reserve_address_space() > 0);
		heap_trace_begin();
		errno = 0;
		CHECK(realloc(p, cases[i].size) == 0);
		t = heap_trace_end();
		CHECK_ERRNO(ENOMEM);
		CHECK_CALLS(t, "mmap2(", cases[i].calls);
		CHECK_CALLS(t, "(", cases[i].calls);
		CHECK_EQ(heap_block_of(p)->kind, block_in_use);
		CHECK_EQ(heap_block_of(p)->length, 128);
		CHECK_EQ(heap_pattern_ends(p, 0, 112, 0), 112);
		CHECK_HEAP((void **)&p, 1);
		if (cases[i].calls)
			release_address_space();
	}
	free(p);
	CHECK(heap_is_empty());
}

/* calloc: a product that does not fit in 32 bits, or is 0, gives null with
 * no system call; otherwise every byte is zero, even in a block that held
 * other bytes before. */
static void zero_filled(void)
{
	static const struct {
		size_t count, size;
		int error;
	} refused[] = {
		{65536, 65537, ENOMEM},
		{65536, 65536, ENOMEM}, /* exactly 4 GiB */
		{(size_t)-1, 2, ENOMEM},
		{0x40000000, 2, ENOMEM}, /* 2 GiB: above PTRDIFF_MAX */
		{1, (size_t)PTRDIFF_MAX + 1, ENOMEM},
		{0, 5, 0},
		{5, 0, 0},
		{0, 0, 0},
	};
	unsigned i;
	unsigned char *pin, *p, *q;

	for (i = 0; i < sizeof refused / sizeof refused[0]; i++) {
		const char *t;
		heap_trace_begin();
		errno = 0;
		CHECK(calloc(refused[i].count, refused[i].size) == 0);
		t = heap_trace_end();
		CHECK_ERRNO(refused[i].error);
		CHECK_EQ(t[0], 0);
	}
	CHECK(heap_is_empty());

	pin = malloc(10);
	p = malloc(300);
	heap_fill(p, 304, 0);
	free(p);
	q = calloc(3, 100);
	CHECK(q == p);
	CHECK_EQ(heap_block_of(q)->length, 320);
	CHECK_EQ(zeros_end(q, 0, 300), 300);
	free(q);
	free(pin);
	CHECK(heap_is_empty());
}

int main(void)
{
	null_and_zero();
	keep_or_move();
	/* In a child: the address space it takes and gives back leaves the
	 * kernel placing later mappings elsewhere. */
	CHECK_EQ(run_child(sizes_no_block_holds), 0);
	zero_filled();
	return test_end();
}
