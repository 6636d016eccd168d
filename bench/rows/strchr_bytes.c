/* strchr of a character absent from a string of N bytes (N up to 1 MiB):
 * the cost per byte of a search that runs to the terminator. */
#include <string.h>
#include "bench.h"

static char text[(1 << 20) + 1];

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned long i = 0; i < sizeof text; i++)
		text[i] = 'a';
	bench_clobber();
	text[n] = 0;
	bench_keep(strchr(text, 'z'));
	return 0;
}
