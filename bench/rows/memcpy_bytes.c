/* memcpy of N bytes (N up to 1 MiB) between two fixed buffers: the cost
 * per byte. */
#include <string.h>
#include "bench.h"

static char from[1 << 20], to[1 << 20];

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned long i = 0; i < sizeof from; i++)
		from[i] = (char)i;
	bench_clobber();
	bench_keep(memcpy(to, from, n));
	return 0;
}
