/* A block grown by realloc 16 bytes at a time, 1,000 times, from 16 bytes
 * to 16,000, then freed: one unit of work. */
#include <stdlib.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned long i = 0; i < n; i++) {
		char *p = 0;
		for (unsigned long k = 1; k <= 1000; k++) {
			p = realloc(p, 16 * k);
			bench_keep(p);
		}
		free(p);
	}
	return 0;
}
