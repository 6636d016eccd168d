/* A seeded random run of the heap: N operations on 48 slots, each a malloc
 * of 0 to 200,000 bytes into an empty slot, or a free or a realloc (to 0
 * to 200,000 bytes) of a full one, which keeps about 32 blocks, some 3 MB,
 * live.  One unit is one operation.  The program exits holding its live
 * blocks, so the bytes mapped at exit (the row's "mapped" figures) are
 * what the heap keeps for them after the run.  With the argument "free"
 * it frees them first. */
#include <stdlib.h>
#include "bench.h"

enum { slots = 48, largest = 200000 };
static char *slot[slots];

static unsigned rng_state = 0x6b8b4567;

static unsigned rng(void)
{
	unsigned x = rng_state;
	x ^= x << 13;
	x ^= x >> 17;
	x ^= x << 5;
	return rng_state = x;
}

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned long i = 0; i < n; i++) {
		unsigned k = rng() % slots, r = rng() % 2;
		unsigned long size = rng() % (largest + 1);
		if (!slot[k]) {
			slot[k] = malloc(size);
		} else if (r) {
			free(slot[k]);
			slot[k] = 0;
		} else {
			slot[k] = realloc(slot[k], size);
		}
		if (slot[k] && size)
			slot[k][size - 1] = 1;
	}
	if (argc > 2)
		for (int k = 0; k < slots; k++)
			free(slot[k]);
	return 0;
}
