/* strcpy of a string of N bytes (N up to 1 MiB): the cost per byte. */
#include <string.h>
#include "bench.h"

static char from[(1 << 20) + 1], to[(1 << 20) + 1];

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned long i = 0; i < sizeof from; i++)
		from[i] = 'a';
	bench_clobber();
	from[n] = 0;
	bench_keep(strcpy(to, from));
	return 0;
}
