/* memmove of N bytes (N up to 1 MiB) one byte up within the same buffer,
 * so that the blocks overlap and the copy runs downward: the cost per
 * byte. */
#include <string.h>
#include "bench.h"

static char buffer[(1 << 20) + 1];

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned long i = 0; i < sizeof buffer; i++)
		buffer[i] = (char)i;
	bench_clobber();
	bench_keep(memmove(buffer + 1, buffer, n));
	return 0;
}
