/* A system call that fails: close of a descriptor that is not open, which
 * goes through the error path that sets errno. */
#include <errno.h>
#include <unistd.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned long i = 0; i < n; i++) {
		bench_keep(close(-1));
		bench_keep(errno);
	}
	return 0;
}
