/* With no address space left for a mapping, allocations that need one fail
 * with null and the kernel's ENOMEM, and the heap is as it was: its lists
 * sound, its blocks and their bytes untouched, its free memory still
 * there to use.  The address space is taken with PROT_NONE mappings until
 * the kernel has none left, and given back afterwards. */
#include "heap_walk.h"
#include <errno.h>
#include <stdlib.h>

static void exhausted(void)
{
	unsigned char *a, *b, *c, *big;
	void *live[3];
	struct heap_block *spare;
	unsigned spare_length;
	const char *t;

	a = malloc(1000);
	b = malloc(50000);
	heap_fill(a, 1008, 1);
	heap_fill(b, 50000, 2);
	spare = heap_block_of(b)->addr_next;
	spare_length = spare->length; /* 65536 - 1024 - 50016 */
	CHECK_EQ(spare_length, 14496);
	live[0] = a;
	live[1] = b;
	CHECK_HEAP(live, 2);

	CHECK(reserve_address_space() > 0);
	/* Nothing left for the kernel to give. */
	CHECK(mmap2(0, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) == MAP_FAILED);

	heap_trace_begin();
	errno = 0;
	CHECK(malloc(20000) == 0);
	t = heap_trace_end();
	CHECK_ERRNO(ENOMEM);
	CHECK_CALLS(t, "mmap2(NULL,65536,", 1);
	CHECK_CALLS(t, "(", 1);
	CHECK_HEAP(live, 2);
	CHECK(heap_block_of(b)->addr_next == spare);
	CHECK_EQ(spare->length, spare_length);

	errno = 0;
	CHECK(realloc(a, 30000) == 0);
	CHECK_ERRNO(ENOMEM);
	CHECK(heap_pattern_ends(a, 0, 1008, 1) == 1008);
	CHECK_EQ(heap_block_of(a)->length, 1024);
	CHECK_HEAP(live, 2);

	errno = 0;
	CHECK(calloc(2, 10000) == 0);
	CHECK_ERRNO(ENOMEM);
	CHECK_HEAP(live, 2);

	/* What the heap holds free still serves, with no system call. */
	heap_trace_begin();
	c = malloc(14000);
	t = heap_trace_end();
	CHECK(c == (unsigned char *)spare + 16);
	CHECK_EQ(t[0], 0);
	live[2] = c;
	CHECK_HEAP(live, 3);
	free(c);
	CHECK(heap_pattern_ends(a, 0, 1008, 1) == 1008);
	CHECK(heap_pattern_ends(b, 0, 50000, 2) == 50000);

	release_address_space();
	big = malloc(20000);
	CHECK(big != 0);
	live[2] = big;
	CHECK_HEAP(live, 3);
	free(big);
	free(a);
	free(b);
	CHECK(heap_is_empty());
}

int main(void)
{
	int status = run_child(exhausted);
	CHECK_EQ(status, 0);
	return test_end();
}
