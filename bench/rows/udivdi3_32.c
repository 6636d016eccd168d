/* 64-bit unsigned division whose operands both fit in 32 bits: the
 * compiler's call of __udivdi3 for a / b on unsigned long long. */
#include "bench.h"

static volatile unsigned long long dividend = 3999999999ULL, divisor = 12345;

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned long i = 0; i < n; i++)
		bench_keep(dividend / divisor);
	return 0;
}
