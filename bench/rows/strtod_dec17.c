/* strtod of a 17-digit decimal with an exponent. */
#include <stdlib.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	static const char text[] = "1.2345678901234567e-5";
	for (unsigned long i = 0; i < n; i++) {
		bench_clobber();
		double d = strtod(text, 0);
		bench_keep(*(volatile unsigned *)&d);
	}
	return 0;
}
