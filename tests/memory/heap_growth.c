/*
 * What the heap keeps mapped, as the kernel sees it (/proc/self/maps):
 * a seeded random run of malloc, realloc and free over a bounded live set
 * never holds more than twice its peak live bytes plus 1 MiB, the mappings
 * are exactly the blocks on the heap's own list, and once everything is
 * freed no heap mapping is left.
 */
#include "heap_walk.h"
#include <stdlib.h>

enum { steps = 100000, slots = 48, largest = 200000, checkpoint = 1000 };
#define SLACK (1024ul * 1024)

static unsigned rng_state = 0x6b8b4567;

static unsigned rng(void)
{
	return seeded_random(&rng_state);
}

/* The bytes of all the heap's blocks: the memory it believes it holds. */
static unsigned long listed_bytes(void)
{
	unsigned long total = 0;
	struct heap_block *b;
	for (b = heap_head.addr_next; b != &heap_head; b = b->addr_next)
		total += b->length;
	return total;
}

static char *slot[slots];
static unsigned long slot_size[slots];

/* Each block carries its slot in its first byte and its size in its last
 * (from 2 bytes on), so a block that overlaps another or lost its contents
 * in a move shows. */
static void mark(int k)
{
	unsigned long size = slot_size[k];
	if (size)
		slot[k][0] = (char)k;
	if (size > 1)
		slot[k][size - 1] = (char)(size ^ (unsigned long)k);
}

static int marked(int k)
{
	unsigned long size = slot_size[k];
	return (size == 0 || slot[k][0] == (char)k) &&
	       (size < 2 || slot[k][size - 1] == (char)(size ^ (unsigned long)k));
}

int main(void)
{
	unsigned long base, live = 0, peak = 0;
	long step;
	int k;

	base = maps_bytes(0, ~0ul);
	CHECK(base != MAPS_UNREADABLE);
	for (step = 0; step < steps; step++) {
		unsigned long size = rng() % (largest + 1);
		unsigned r = rng() % 2;
		k = (int)(rng() % slots);
		if (!marked(k)) {
			CHECK(!"a live block changed");
			break;
		}
		live -= slot_size[k];
		if (!slot[k]) {
			slot[k] = malloc(size);
		} else if (r) {
			free(slot[k]);
			slot[k] = 0;
			size = 0;
		} else {
			slot[k] = realloc(slot[k], size);
			if (size && slot[k] && slot[k][0] != (char)k) {
				CHECK(!"realloc lost the contents");
				break;
			}
		}
		if (size && !slot[k]) {
			CHECK(!"an allocation failed");
			break;
		}
		slot_size[k] = size;
		live += size;
		if (live > peak)
			peak = live;
		mark(k);
		/* The last checkpoint is the end of the run. */
		if (step % checkpoint == checkpoint - 1) {
			unsigned long mapped = maps_bytes(0, ~0ul) - base;
			if (mapped != listed_bytes() || mapped > 2 * peak + SLACK) {
				CHECK_EQ(mapped, listed_bytes());
				CHECK(mapped <= 2 * peak + SLACK);
				break;
			}
		}
	}
	CHECK_EQ(step, steps);
	/* A run that held no more than the slack proves nothing. */
	CHECK(peak > SLACK);

	for (k = 0; k < slots; k++)
		free(slot[k]);
	CHECK(heap_is_empty());
	CHECK_EQ(maps_bytes(0, ~0ul), base);
	return test_end();
}
