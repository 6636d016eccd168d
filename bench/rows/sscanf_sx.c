/* sscanf of a word and a hexadecimal number. */
#include <stdio.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	char word[16];
	unsigned x;
	for (unsigned long i = 0; i < n; i++) {
		bench_clobber();
		bench_keep(sscanf("eth0 1f40", "%s %x", word, &x));
		bench_keep(x + word[0]);
	}
	return 0;
}
