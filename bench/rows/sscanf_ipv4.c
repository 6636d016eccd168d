/* sscanf of a dotted IPv4 address into four ints. */
#include <stdio.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	int a, b, c, d;
	for (unsigned long i = 0; i < n; i++) {
		bench_clobber();
		bench_keep(sscanf("192.168.100.200", "%d.%d.%d.%d", &a, &b, &c, &d));
		bench_keep(a + b + c + d);
	}
	return 0;
}
