/* One setjmp and the longjmp back to it. */
#include <setjmp.h>
#include "bench.h"

static jmp_buf env;

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (volatile unsigned long i = 0; i < n; i++)
		if (setjmp(env) == 0)
			longjmp(env, 1);
	return 0;
}
