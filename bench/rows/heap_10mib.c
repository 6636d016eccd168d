/* 10 MiB in 1 KiB blocks: 10,240 allocations, then every block freed in
 * the order it was allocated; one unit of work.  The system calls per unit
 * are what the heap asks of the kernel to grow and to shrink. */
#include <stdlib.h>
#include "bench.h"

enum { blocks = 10240 };
static void *block[blocks];

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned long i = 0; i < n; i++) {
		for (int k = 0; k < blocks; k++) {
			block[k] = malloc(1024);
			bench_keep(block[k]);
		}
		for (int k = 0; k < blocks; k++)
			free(block[k]);
	}
	return 0;
}
