/* strtol of a 10-digit decimal number. */
#include <stdlib.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	char *end;
	for (unsigned long i = 0; i < n; i++) {
		bench_clobber();
		bench_keep(strtol("1234567890", &end, 10));
		bench_keep(end);
	}
	return 0;
}
