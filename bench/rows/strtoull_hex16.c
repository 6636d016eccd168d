/* strtoull of a 16-digit hexadecimal number. */
#include <stdlib.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	char *end;
	for (unsigned long i = 0; i < n; i++) {
		bench_clobber();
		bench_keep(strtoull("0123456789abcdef", &end, 16));
		bench_keep(end);
	}
	return 0;
}
