/* gmtime_r of a time that moves by a day and a second each call, across
 * the whole range of a 32-bit time_t. */
#include <time.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	struct tm tm;
	time_t t = -2000000000;
	for (unsigned long i = 0; i < n; i++) {
		t += 86401;
		bench_clobber();
		bench_keep(gmtime_r(&t, &tm));
	}
	return 0;
}
