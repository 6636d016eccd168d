/* qsort of 10,000 random ints (the same ones every time, from a fixed
 * generator), one sort per unit.  Each unit first copies the unsorted
 * array in with a plain loop, the same code in both builds.  With the
 * argument "calls" the comparator also makes one getppid call, so that the
 * system-call column counts comparator calls. */
#include <stdlib.h>
#include <unistd.h>
#include "bench.h"

enum { count = 10000 };
static int original[count], work[count];
static int count_calls;

static int compare_ints(const void *a, const void *b)
{
	int x = *(const int *)a, y = *(const int *)b;
	if (count_calls)
		getppid();
	return (x > y) - (x < y);
}

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv), state = 2463534242UL;
	count_calls = argc > 2 && argv[2][0] == 'c';
	for (int i = 0; i < count; i++) {
		state = state * 1103515245UL + 12345;
		original[i] = (int)(state >> 1);
	}
	for (unsigned long i = 0; i < n; i++) {
		for (int k = 0; k < count; k++)
			work[k] = original[k];
		qsort(work, count, sizeof *work, compare_ints);
		bench_clobber();
	}
	return 0;
}
