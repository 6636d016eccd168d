/* A malloc and free pair, sizes cycling from 16 to 4096 bytes by 16.  With
 * the argument "kept", a 16-byte block allocated at the start stays for
 * the whole run; without it the heap empties at every free. */
#include <stdlib.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	if (argc > 2)
		bench_keep(malloc(16));
	for (unsigned long i = 0; i < n; i++) {
		void *p = malloc(16 + (i * 16) % 4096);
		bench_keep(p);
		free(p);
	}
	return 0;
}
