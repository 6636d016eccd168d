/* 64-bit unsigned division with operands that need all 64 bits: a
 * dividend near 2^64 and a divisor above 2^32. */
#include "bench.h"

static volatile unsigned long long dividend = 0xfedcba9876543210ULL, divisor = 0x123456789ULL;

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned long i = 0; i < n; i++)
		bench_keep(dividend / divisor);
	return 0;
}
