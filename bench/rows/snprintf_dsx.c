/* snprintf of a decimal, a string and an 8-digit zero-filled hexadecimal
 * field into a buffer that holds it all. */
#include <stdio.h>
#include "bench.h"

/* The compiler cannot see the format, so it cannot work the call out. */
static const char *volatile format = "%d %s %08x";

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	const char *f = format;
	char buf[64];
	for (unsigned long i = 0; i < n; i++) {
		bench_clobber();
		bench_keep(snprintf(buf, sizeof buf, f, 12345, "hello", 0xbeef));
	}
	return 0;
}
