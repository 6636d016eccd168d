/* printf of a short line into a pipe that nobody reads: N lines of 16
 * bytes stay below the pipe's 64 KiB, so no write blocks. */
#include <stdio.h>
#include <unistd.h>
#include "bench.h"

static const char *volatile format = "hello, world %d\n";

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	const char *f = format;
	int p[2];
	if (pipe(p) != 0 || dup2(p[1], 1) != 1)
		return 1;
	for (unsigned long i = 0; i < n; i++) {
		bench_clobber();
		bench_keep(printf(f, 42));
	}
	return 0;
}
