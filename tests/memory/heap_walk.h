/*
 * The heap as its own cells hold it: the list head heap_head, at its fixed
 * address in the image, and the block layout of memory/heap_block.h.  heap_sound() walks both
 * lists and checks every invariant the allocator keeps; heap_fault says
 * what it found wrong.
 */
#ifndef TINYRT_TEST_HEAP_WALK_H
#define TINYRT_TEST_HEAP_WALK_H

#include "harness.h"
#include <errno.h>

/* The layout the heap itself is built with. */
#include "../../memory/heap_block.h"

/* Keeps a pointer alive in the compiler's eyes, so that a malloc and free
 * pair is not optimised away. */
#define heap_keep(p) __asm__ volatile("" : : "r"(p) : "memory")

static HARNESS_UNUSED struct heap_block *heap_block_of(const void *p)
{
	return (struct heap_block *)((char *)p - heap_header_size);
}

static HARNESS_UNUSED int heap_is_empty(void)
{
	struct heap_block *h = &heap_head;
	return h->addr_next == h && h->addr_prev == h && h->free_next == h && h->free_prev == h;
}

#define HEAP_WALK_MAX 4096
static const char *heap_fault;
static unsigned long heap_walk_used[HEAP_WALK_MAX], heap_walk_free[HEAP_WALK_MAX];
static unsigned long heap_walk_listed[HEAP_WALK_MAX], heap_walk_live[HEAP_WALK_MAX];
/* What the last heap_sound() counted. */
static int heap_blocks_in_use, heap_blocks_free;

static HARNESS_UNUSED void heap_walk_sort(unsigned long *a, int n)
{
	int i, j;
	for (i = 1; i < n; i++) {
		unsigned long v = a[i];
		for (j = i; j > 0 && a[j - 1] > v; j--)
			a[j] = a[j - 1];
		a[j] = v;
	}
}

static HARNESS_UNUSED int heap_walk_same(const unsigned long *a, const unsigned long *b, int n)
{
	int i;
	for (i = 0; i < n; i++)
		if (a[i] != b[i])
			return 0;
	return 1;
}

#define HEAP_FAULT(why) \
	do { \
		heap_fault = (why); \
		return 0; \
	} while (0)

/*
 * Whether the heap is sound: the address list ascending, linked both ways,
 * every block 16-byte aligned with a length that is a multiple of 16 and at
 * least 32, no two blocks overlapping and no two free blocks touching, no
 * free block that touches no block at all (it would be a whole stretch of
 * mappings kept for nothing); the free list linked both ways and holding exactly the free blocks of the
 * address list; and the blocks in use exactly those of live[0..n-1] (the
 * caller's pointers; n = -1 skips that part).
 */
static HARNESS_UNUSED int heap_sound(void *const *live, int n)
{
	struct heap_block *h = &heap_head, *b, *prev = h;
	unsigned long long end = 0;
	int used = 0, nfree = 0, listed = 0, i, touched_before = 0;

	if (h->kind != block_list_head || h->length != 0)
		HEAP_FAULT("the list head changed");
	for (b = h->addr_next; b != h; prev = b, b = b->addr_next) {
		unsigned long a = (unsigned long)b;
		if (used + nfree >= HEAP_WALK_MAX)
			HEAP_FAULT("the address list does not come back to the head");
		if (b->addr_prev != prev)
			HEAP_FAULT("addr_prev does not name the block before");
		if (a & 15)
			HEAP_FAULT("a block is not 16-byte aligned");
		if ((b->length & 15) || b->length < 32)
			HEAP_FAULT("a block length is not a multiple of 16 of at least 32");
		if (prev != h && a < end)
			HEAP_FAULT("the address list is not ascending, or blocks overlap");
		if (prev != h && prev->kind == block_free && !touched_before && a != end)
			HEAP_FAULT("a free block alone in its mappings was kept");
		touched_before = prev != h && a == end;
		if (b->kind == block_free) {
			if (prev != h && prev->kind == block_free && a == end)
				HEAP_FAULT("two free blocks touch");
			heap_walk_free[nfree++] = a;
		} else if (b->kind == block_in_use) {
			heap_walk_used[used++] = a + heap_header_size;
		} else {
			HEAP_FAULT("a block of an unknown kind");
		}
		end = (unsigned long long)a + b->length;
	}
	if (h->addr_prev != prev)
		HEAP_FAULT("the head's addr_prev is not the highest block");
	if (prev != h && prev->kind == block_free && !touched_before)
		HEAP_FAULT("a free block alone in its mappings was kept");

	for (prev = h, b = h->free_next; b != h; prev = b, b = b->free_next) {
		if (listed >= nfree)
			HEAP_FAULT("the free list holds more blocks than are free");
		if (b->free_prev != prev)
			HEAP_FAULT("free_prev does not name the block before");
		if (b->kind != block_free)
			HEAP_FAULT("a block on the free list is not free");
		heap_walk_listed[listed++] = (unsigned long)b;
	}
	if (h->free_prev != prev)
		HEAP_FAULT("the head's free_prev is not the last free block");
	if (listed != nfree)
		HEAP_FAULT("a free block is missing from the free list");
	heap_walk_sort(heap_walk_listed, listed);
	if (!heap_walk_same(heap_walk_listed, heap_walk_free, nfree))
		HEAP_FAULT("the free list is not the free blocks of the address list");

	heap_blocks_in_use = used;
	heap_blocks_free = nfree;
	if (n < 0)
		return 1;
	if (n != used)
		HEAP_FAULT("the blocks in use are not the live ones");
	for (i = 0; i < n; i++)
		heap_walk_live[i] = (unsigned long)live[i];
	heap_walk_sort(heap_walk_live, n);
	if (!heap_walk_same(heap_walk_live, heap_walk_used, n))
		HEAP_FAULT("the blocks in use are not the live ones");
	return 1;
}

/* CHECK_HEAP(live, n): heap_sound() as a check that names the fault. */
#define CHECK_HEAP(live, n) \
	do { \
		int h_ok_ = heap_sound((live), (n)); \
		h_check(h_ok_, __FILE__, __LINE__, "heap_sound(" #live ", " #n ")"); \
		if (!h_ok_) { \
			h_put("  "); \
			h_put(heap_fault); \
			h_put("\n"); \
		} \
	} while (0)

/*
 * heap_trace_begin() ... heap_trace_end(): the system calls made in between,
 * under markers of their own for each stretch (the trace keeps every
 * marker, and the first of a name is the one found).  Neither changes errno.
 */
static char heap_mark_from[40], heap_mark_to[40];
static int heap_marks;

/* Named by process and count, so that forked children differ too. */
static HARNESS_UNUSED void heap_trace_begin(void)
{
	int e = errno;
	char *p = heap_mark_from;
	h_copy(p, "heap-", 5);
	p = h_put_decimal(p + 5, (unsigned long)getpid());
	*p++ = '-';
	p = h_put_decimal(p, (unsigned long)++heap_marks);
	*p = 0;
	h_copy(heap_mark_to, heap_mark_from, (size_t)(p - heap_mark_from));
	h_copy(heap_mark_to + (p - heap_mark_from), "-end", 5);
	trace_mark(heap_mark_from);
	errno = e;
}

static HARNESS_UNUSED const char *heap_trace_end(void)
{
	int e = errno;
	const char *t;
	trace_mark(heap_mark_to);
	t = trace_between(heap_mark_from, heap_mark_to);
	errno = e;
	return t;
}

/* Contents to recognise a block by: byte i of the pattern of seed is
 * never 0, so it also tells copied bytes from untouched fresh memory. */
static HARNESS_UNUSED unsigned char heap_pattern(unsigned seed, size_t i)
{
	return (unsigned char)((seed + i) % 251 + 1);
}

static HARNESS_UNUSED void heap_fill(void *p, size_t n, unsigned seed)
{
	size_t i;
	for (i = 0; i < n; i++)
		((unsigned char *)p)[i] = heap_pattern(seed, i);
}

/* The first index in [from, to) where p differs from the pattern, or to. */
static HARNESS_UNUSED size_t heap_pattern_ends(const void *p, size_t from, size_t to, unsigned seed)
{
	while (from < to && ((const unsigned char *)p)[from] == heap_pattern(seed, from))
		from++;
	return from;
}

/* CHECK_TRACE where there is a trace: without one (the system-test
 * kernel, a run by hand) the check is left out, and counted so. */
#define CHECK_CALLS(text, needle, n) \
	do { \
		if (trace_available()) \
			CHECK_TRACE(text, needle, n); \
	} while (0)

/* Append s to the text in buf; returns buf.  For expected trace lines. */
static HARNESS_UNUSED char *heap_cat(char *buf, const char *s)
{
	char *e = buf + h_len(buf);
	while ((*e++ = *s++))
		;
	return buf;
}

/* Append "0x" and the lower-case hexadecimal digits of v, as the trace
 * prints addresses. */
static HARNESS_UNUSED char *heap_cat_hex(char *buf, unsigned long v)
{
	char digits[11], out[11];
	int n = 0, i = 2;
	do {
		digits[n++] = "0123456789abcdef"[v & 15];
		v >>= 4;
	} while (v);
	out[0] = '0';
	out[1] = 'x';
	while (n)
		out[i++] = digits[--n];
	out[i] = 0;
	return heap_cat(buf, out);
}

/* The trace line of an munmap of length bytes at a (without its result). */
static HARNESS_UNUSED const char *heap_munmap_line(char *buf, unsigned long a, const char *length)
{
	buf[0] = 0;
	heap_cat(heap_cat_hex(heap_cat(buf, "munmap("), a), ",");
	return heap_cat(heap_cat(buf, length), ")");
}

/*
 * maps_bytes(lo, hi): how many bytes of [lo, hi) the kernel has mapped, as
 * /proc/self/maps lists them, the stack left out (it grows on its own);
 * MAPS_UNREADABLE when the list cannot be read whole.  The kernel's own
 * view, where qemu-user accepts mprotect and msync on unmapped pages.
 */
#define MAPS_UNREADABLE (~0ul)
static char heap_maps[1 << 16];

static HARNESS_UNUSED unsigned long heap_hex(char **p)
{
	unsigned long v = 0;
	for (;; ++*p) {
		char c = **p;
		if (c >= '0' && c <= '9')
			v = v * 16 + (unsigned long)(c - '0');
		else if (c >= 'a' && c <= 'f')
			v = v * 16 + (unsigned long)(c - 'a' + 10);
		else
			return v;
	}
}

static HARNESS_UNUSED unsigned long maps_bytes(unsigned long lo, unsigned long hi)
{
	unsigned long total = 0, got = 0;
	int fd = openat(AT_FDCWD, "/proc/self/maps", O_RDONLY, 0);
	char *p, *eol;
	ssize_t n;
	if (fd < 0)
		return MAPS_UNREADABLE;
	while (got < sizeof heap_maps - 1 &&
	       (n = read(fd, heap_maps + got, sizeof heap_maps - 1 - got)) > 0)
		got += (unsigned long)n;
	close(fd);
	if (got == sizeof heap_maps - 1 || got == 0 || heap_maps[got - 1] != '\n')
		return MAPS_UNREADABLE;
	for (p = heap_maps; p < heap_maps + got; p = eol + 1) {
		unsigned long from, to;
		char *line = p;
		for (eol = p; *eol != '\n'; eol++)
			;
		*eol = 0;
		from = heap_hex(&p);
		p++;
		to = heap_hex(&p);
		if (from < lo)
			from = lo;
		if (to > hi)
			to = hi;
		if (from < to && !h_find(line, "[stack]"))
			total += to - from;
	}
	return total;
}

#endif
