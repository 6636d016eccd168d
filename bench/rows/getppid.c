/* A system call that cannot fail: the entry point's path to the kernel and
 * back. */
#include <unistd.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned long i = 0; i < n; i++)
		bench_keep(getppid());
	return 0;
}
