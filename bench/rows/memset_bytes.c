/* memset of N bytes (N up to 1 MiB): the cost per byte. */
#include <string.h>
#include "bench.h"

static char to[1 << 20];

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	bench_clobber();
	bench_keep(memset(to, 'x', n));
	return 0;
}
