/* The heap's blocks: lengths, alignment, the mappings behind them as the
 * system-call trace shows them, merging of neighbours and giving memory
 * back, checked through the heap's own lists after every step. */
#include "heap_walk.h"
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <tinyrt.h>

#define MAP_ARGS ",PROT_READ|PROT_WRITE,MAP_PRIVATE|MAP_ANONYMOUS,0,0)"

/* A request's block: its length, a 16-byte aligned pointer, 16 bytes past
 * the header; writing all the bytes asked for harms no header. */
static void block_lengths(void)
{
	static const struct {
		size_t size;
		unsigned length;
	} cases[] = {
		{1, 32}, {15, 32}, {16, 32}, {17, 48}, {32, 48}, {33, 64},
		{100, 128}, {1000, 1024}, {4095, 4112}, {4096, 4112}, {4097, 4128},
	};
	enum { n = sizeof cases / sizeof cases[0] };
	void *p[n];
	int i;

	for (i = 0; i < n; i++) {
		p[i] = malloc(cases[i].size);
		CHECK(p[i] != 0);
		CHECK_EQ((unsigned long)p[i] & 15, 0);
		CHECK_EQ(heap_block_of(p[i])->length, cases[i].length);
		CHECK_EQ(heap_block_of(p[i])->kind, block_in_use);
		heap_fill(p[i], cases[i].size, 0);
		CHECK_HEAP(p, i + 1);
	}
	for (i = 0; i < n; i++)
		free(p[i]);
	CHECK(heap_is_empty());
}

/* Sizes above PTRDIFF_MAX (a difference of two pointers into the block
 * would overflow) fail with ENOMEM before any system call, among them
 * those whose block length, or mapping rounded up to 64 KiB, would not fit
 * in 32 bits.  PTRDIFF_MAX itself is asked of the kernel. */
static void **heap_live;

static void largest_size_refused(void)
{
	const char *t;
	CHECK(reserve_address_space() > 0);
	heap_trace_begin();
	errno = 0;
	CHECK(malloc(PTRDIFF_MAX) == 0);
	t = heap_trace_end();
	CHECK_ERRNO(ENOMEM);
	CHECK_CALLS(t, "mmap2(NULL,-2147418112" MAP_ARGS, 1);
	CHECK_HEAP(heap_live, 1);
}

static void impossible_sizes(void)
{
	static const size_t sizes[] = {(size_t)-1, 0xffffffe1, 0xffffffe0, 0xffff0001, 0xf0000000,
				       (size_t)PTRDIFF_MAX + 1};
	unsigned i;
	void *live[1];
	const char *t;

	live[0] = malloc(10);
	for (i = 0; i < sizeof sizes / sizeof sizes[0]; i++) {
		heap_trace_begin();
		errno = 0;
		CHECK(malloc(sizes[i]) == 0);
		t = heap_trace_end();
		CHECK_ERRNO(ENOMEM);
		CHECK_EQ(t[0], 0);
		CHECK_HEAP(live, 1);
	}
	/* The largest size allowed goes to the kernel, which cannot map it
	 * with the address space taken (in a child, so that the kernel's
	 * later placements here are as the other cases expect): its error,
	 * and the heap as it was. */
	heap_live = live;
	CHECK_EQ(run_child(largest_size_refused), 0);

	/* malloc(0) and free(NULL) do nothing at all. */
	heap_trace_begin();
	errno = 55;
	CHECK(malloc(0) == 0);
	free(0);
	t = heap_trace_end();
	CHECK_ERRNO(55);
	CHECK_EQ(t[0], 0);
	CHECK_HEAP(live, 1);
	free(live[0]);
	CHECK(heap_is_empty());
}

/* From an empty heap, each request maps the whole multiple of 64 KiB that
 * holds its block, and freeing it gives that mapping back in one munmap. */
static void mapping_sizes(void)
{
	static const struct {
		size_t size;
		const char *mapped;
	} cases[] = {
		{1, "65536"},
		{100, "65536"},
		{65520, "65536"},
		{65521, "131072"},
		{65536, "131072"},
		{300 * 1024, "327680"},
	};
	char want[128];
	unsigned i;

	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		const char *t;
		void *p;

		CHECK(heap_is_empty());
		heap_trace_begin();
		p = malloc(cases[i].size);
		heap_keep(p);
		t = heap_trace_end();
		CHECK(p != 0);
		if (!p)
			continue;
		CHECK_HEAP(&p, 1);
		want[0] = 0;
		heap_cat(heap_cat(heap_cat(want, "mmap2(NULL,"), cases[i].mapped), MAP_ARGS " = ");
		heap_cat_hex(want, (unsigned long)p - 16);
		CHECK_CALLS(t, want, 1);
		CHECK_CALLS(t, "(", 1);

		heap_trace_begin();
		free(p);
		t = heap_trace_end();
		CHECK_CALLS(t, heap_munmap_line(want, (unsigned long)p - 16, cases[i].mapped), 1);
		CHECK_CALLS(t, "(", 1);
		CHECK(heap_is_empty());
	}
}

/* Three neighbouring blocks freed in each of the six orders end as one free
 * block covering exactly the three, whatever came first; a block in use
 * after them keeps the rest of the mapping apart. */
static void merging_orders(void)
{
	static const int orders[6][3] = {
		{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0},
	};
	static const size_t sizes[3] = {40, 100, 20}; /* blocks of 64, 128 and 48 */
	int o, k;

	for (o = 0; o < 6; o++) {
		void *b[3], *live[4], *pin;
		struct heap_block *first;
		int i, n;

		for (i = 0; i < 3; i++)
			b[i] = malloc(sizes[i]);
		pin = malloc(10);
		first = heap_block_of(b[0]);
		CHECK((char *)heap_block_of(b[1]) == (char *)first + 64);
		CHECK((char *)heap_block_of(b[2]) == (char *)first + 192);
		CHECK((char *)heap_block_of(pin) == (char *)first + 240);

		for (k = 0; k < 3; k++) {
			free(b[orders[o][k]]);
			n = 0;
			live[n++] = pin;
			for (i = k + 1; i < 3; i++)
				live[n++] = b[orders[o][i]];
			CHECK_HEAP(live, n);
		}
		CHECK_EQ(first->kind, block_free);
		CHECK_EQ(first->length, 240);
		CHECK(first->addr_next == heap_block_of(pin));
		/* The merged block and the rest of the mapping after the pin. */
		CHECK_EQ(heap_blocks_free, 2);
		free(pin);
		CHECK(heap_is_empty());
	}
}

/* First fit over the free list, most recently freed first; a block split
 * for a request leaves its remainder where the block stood on the list. */
static void first_fit_order(void)
{
	void *a, *b, *pin1, *pin2, *c, *d, *live[4];
	struct heap_block *rest, *r;

	a = malloc(100); /* 128 */
	pin1 = malloc(10);
	b = malloc(1000); /* 1024 */
	pin2 = malloc(10);
	rest = heap_block_of(pin2)->addr_next;
	free(b);
	free(a);
	CHECK(heap_head.free_next == heap_block_of(a));
	CHECK(heap_block_of(a)->free_next == heap_block_of(b));
	CHECK(heap_block_of(b)->free_next == rest);

	c = malloc(500); /* 528: a is too short, b is the first that fits */
	CHECK(c == b);
	r = heap_block_of(c)->addr_next;
	CHECK_EQ(r->length, 1024 - 528);
	CHECK(heap_head.free_next == heap_block_of(a));
	CHECK(heap_block_of(a)->free_next == r);
	CHECK(r->free_next == rest);
	/* 112: a, the newest, fits before the bigger blocks; what would be
	 * left of it, 16 bytes, is no block, so all 128 are handed out. */
	d = malloc(90);
	CHECK(d == a);
	CHECK_EQ(heap_block_of(d)->length, 128);
	CHECK(heap_head.free_next == r);
	live[0] = pin1;
	live[1] = pin2;
	live[2] = c;
	live[3] = d;
	CHECK_HEAP(live, 4);
	free(c);
	free(d);
	free(pin1);
	free(pin2);
	CHECK(heap_is_empty());
}

/* A mapping the kernel places right below a free block of the heap merges
 * with it, across the boundary between the two mappings; freeing the result
 * gives back the whole pages only, and the piece of the older mapping that
 * is not a whole 64 KiB stays. */
static void merging_across_mappings(void)
{
	void *low, *pin, *big, *live[2];
	struct heap_block *old, *rest;
	const char *t;
	char want[64];

	low = malloc(1000); /* block 1024 at the start of the first mapping */
	pin = malloc(100);
	old = heap_block_of(low);
	free(low);
	CHECK_HEAP(&pin, 1);
	big = malloc(65000); /* 65024: fits neither free block; maps 64 KiB */
	live[0] = pin;
	live[1] = big;
	CHECK_HEAP(live, 2);
	if ((char *)heap_block_of(big) + 65536 != (char *)old) {
		test_left_out("the kernel placed the second mapping elsewhere: merging across mappings");
		free(big);
		free(pin);
		return;
	}
	/* 65536 + 1024 bytes free, less the 65024 taken: 1536 from the new
	 * mapping into the old one. */
	rest = heap_block_of(big)->addr_next;
	CHECK_EQ(heap_block_of(big)->length, 65024);
	CHECK_EQ(rest->kind, block_free);
	CHECK_EQ(rest->length, 1536);
	CHECK(rest->addr_next == heap_block_of(pin));

	heap_trace_begin();
	free(big);
	t = heap_trace_end();
	CHECK_HEAP(&pin, 1);
	CHECK_CALLS(t, heap_munmap_line(want, (unsigned long)big - 16, "65536"), 1);
	CHECK_EQ(old->kind, block_free);
	CHECK_EQ(old->length, 1024);
	CHECK(heap_head.addr_next == old);
	free(pin);
	CHECK(heap_is_empty());
}

/*
 * A freed block gives back only whole pages, and only 64 KiB or more of
 * them; what is left at either end stays a free block, and a piece that
 * would be shorter than a block (1 to 31 bytes) keeps one more page.
 *
 * Each case frees a block of `length` bytes at the start of a mapping of
 * its own, with a block in use right after it.  With `below` set, the
 * mapping the kernel placed right under it ends in a free block of that
 * many bytes, which the freed block merges with, so that the merged block
 * starts `below` bytes short of a page boundary.  Each case runs in a
 * child, on an empty heap.
 */
static const struct {
	unsigned below, length, returned, head, tail;
} release_cases[] = {
	{0, 65536 + 1008, 1, 0, 1008},    /* no head: the block goes, its tail stays */
	{48, 65536 + 1008, 1, 48, 1008},  /* a head of 48 and a tail of 1008 stay */
	{4112, 69648, 1, 4112, 4112},     /* 16 over a page at either end: one more page each */
	{4112, 65552, 0, 0, 0},           /* the same, with only 56 KiB of whole pages between */
	{0, 65536 + 16, 0, 0, 0},         /* a tail of 16 would keep a page: 60 KiB left */
	{0, 32768, 0, 0, 0},              /* less than 64 KiB */
};
static int release_case;

static void release_one(void)
{
	unsigned below = release_cases[release_case].below;
	unsigned length = release_cases[release_case].length;
	unsigned head = release_cases[release_case].head, tail = release_cases[release_case].tail;
	void *b, *under = 0, *after, *x, *y, *live[3];
	struct heap_block *bb, *start, *end_block;
	const char *t;
	char want[64];
	int n = 0;

	test_failures = 0; /* the child's own count */

	b = malloc(length - 16);
	bb = heap_block_of(b);
	CHECK_EQ((unsigned long)bb % rt_page_size, 0);
	after = malloc(100);
	live[n++] = after;
	/* x, freed, is first on the free list when b goes; y keeps it apart. */
	x = malloc(10);
	y = malloc(10);
	live[n++] = y;
	/* Longer than what is left of b's mapping: a mapping of 128 KiB. */
	if (below) {
		under = malloc(131072 - below - 16);
		if ((char *)heap_block_of(under) + 131072 != (char *)bb)
			_exit(77);
		live[n++] = under;
	}
	end_block = heap_block_of(after);
	CHECK((char *)end_block == (char *)bb + length);
	start = (struct heap_block *)((char *)bb - below);
	free(x);

	heap_trace_begin();
	free(b);
	t = heap_trace_end();
	CHECK_HEAP(live, n);
	if (!release_cases[release_case].returned) {
		CHECK_EQ(t[0], 0);
		CHECK_EQ(start->kind, block_free);
		CHECK_EQ(start->length, below + length);
		CHECK(start->addr_next == end_block);
		return;
	}
	CHECK_CALLS(t, heap_munmap_line(want, (unsigned long)start + head, "65536"), 1);
	CHECK_CALLS(t, "(", 1);
	CHECK_EQ(below + length, head + 65536 + tail);
	if (head) {
		CHECK_EQ(start->kind, block_free);
		CHECK_EQ(start->length, head);
	}
	if (tail) {
		struct heap_block *piece = end_block->addr_prev;
		CHECK((char *)piece == (char *)end_block - tail);
		CHECK_EQ(piece->kind, block_free);
		CHECK_EQ(piece->length, tail);
		/* On the free list just before the block it came from: after x
		 * when the block merged into the free piece below (which kept its
		 * place), at the front when the block was freed on its own. */
		if (head) {
			CHECK(heap_block_of(x)->free_next == piece);
			CHECK(piece->free_next == start);
		} else {
			CHECK(heap_head.free_next == piece);
			CHECK(piece->free_next == heap_block_of(x));
		}
	}
	/* The pieces, x and the rest of the mapping after y. */
	CHECK_EQ(heap_blocks_free, !!head + !!tail + 2);
}

static void giving_back(void)
{
	for (release_case = 0; release_case < (int)(sizeof release_cases / sizeof release_cases[0]);
	     release_case++) {
		int status;
		CHECK(heap_is_empty());
		status = run_child(release_one);
		if (EXITED_WITH(status, 77)) {
			test_left_out("the kernel placed a mapping elsewhere: a case of merging across mappings");
			continue;
		}
		CHECK_EQ(status, 0);
	}
}

/* A free block that touches no other block is all that is left of its
 * mappings and goes back whatever its length.  A block that takes a whole
 * 64 KiB mapping, then a small one in a second mapping: the kernel puts
 * the second right below the first, so the first block's release leaves
 * the second mapping's first page with the small block in it.  Freed in
 * either order, the two leave no page mapped. */
static void lone_pieces(void)
{
	static const int first_freed[] = {0, 1};
	unsigned i;

	for (i = 0; i < sizeof first_freed / sizeof first_freed[0]; i++) {
		void *p[2];
		unsigned long map[2];
		int k = first_freed[i];

		CHECK(heap_is_empty());
		p[0] = malloc(65520);
		p[1] = malloc(100);
		CHECK(p[0] && p[1]);
		if (!p[0] || !p[1])
			return;
		CHECK_HEAP(p, 2);
		map[0] = (unsigned long)heap_block_of(p[0]);
		map[1] = (unsigned long)heap_block_of(p[1]);
		CHECK_EQ(heap_block_of(p[0])->length, 65536);
		if (map[1] + 65536 != map[0])
			test_left_out("the kernel placed the second mapping elsewhere: a piece that spans two mappings");
		free(p[k]);
		CHECK_HEAP(&p[1 - k], 1);
		free(p[1 - k]);
		CHECK(heap_is_empty());
		CHECK_EQ(maps_bytes(map[0], map[0] + 65536), 0);
		CHECK_EQ(maps_bytes(map[1], map[1] + 65536), 0);
	}
}

int main(void)
{
	CHECK(heap_is_empty());
	block_lengths();
	impossible_sizes();
	mapping_sizes();
	merging_orders();
	first_fit_order();
	merging_across_mappings();
	giving_back();
	lone_pieces();
	return test_end();
}
