/* snprintf of a 19-digit 64-bit number. */
#include <stdio.h>
#include "bench.h"

static const char *volatile format = "%lld";

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	/* The volatile pointer is read once here, so the loop times the formatting without a forced
	   load each call. */
	const char *f = format;
	char buf[32];
	for (unsigned long i = 0; i < n; i++) {
		bench_clobber();
		bench_keep(snprintf(buf, sizeof buf, f, 1234567890123456789ll));
	}
	return 0;
}
