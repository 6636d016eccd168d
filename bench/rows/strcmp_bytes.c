/* strcmp of two equal strings of N bytes (N up to 1 MiB): the cost per
 * byte.  The buffers are filled the same way for every N; only the
 * terminators move. */
#include <string.h>
#include "bench.h"

static char a[(1 << 20) + 1], b[(1 << 20) + 1];

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned long i = 0; i < sizeof a; i++)
		a[i] = b[i] = 'a';
	bench_clobber();
	a[n] = b[n] = 0;
	bench_keep(strcmp(a, b));
	return 0;
}
