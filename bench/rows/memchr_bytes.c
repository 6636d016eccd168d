/* memchr of a byte absent from N bytes (N up to 1 MiB): the cost per
 * byte of a search that runs to the end. */
#include <string.h>
#include "bench.h"

static char text[1 << 20];

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned long i = 0; i < sizeof text; i++)
		text[i] = 'a';
	bench_clobber();
	bench_keep(memchr(text, 'z', n));
	return 0;
}
