/* snprintf of a 64-byte string as "%s". */
#include <stdio.h>
#include "bench.h"

/* Were the literal "%s" visible at the call, the compiler could replace snprintf with a plain
   string copy and skip the formatting. */
static const char *volatile format = "%s";
static const char text[] = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	const char *f = format;
	char buf[80];
	for (unsigned long i = 0; i < n; i++) {
		bench_clobber();
		bench_keep(snprintf(buf, sizeof buf, f, text));
	}
	return 0;
}
