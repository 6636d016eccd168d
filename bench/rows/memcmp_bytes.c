/* memcmp of two equal blocks of N bytes (N up to 1 MiB): the cost per
 * byte of a comparison that runs to the end. */
#include <string.h>
#include "bench.h"

static char a[1 << 20], b[1 << 20];

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned long i = 0; i < sizeof a; i++)
		a[i] = b[i] = (char)i;
	bench_clobber();
	bench_keep(memcmp(a, b, n));
	return 0;
}
