/* fgetc of N bytes from /dev/zero, which never ends: the cost per byte of
 * reading through a stream. */
#include <stdio.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	FILE *f = fopen("/dev/zero", "r");
	if (!f)
		return 1;
	for (unsigned long i = 0; i < n; i++)
		bench_keep(fgetc(f));
	return 0;
}
