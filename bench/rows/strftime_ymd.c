/* strftime("%Y-%m-%d %H:%M:%S") of a broken-down time that moves a little
 * each call. */
#include <string.h>
#include <time.h>
#include "bench.h"

static const char *volatile format = "%Y-%m-%d %H:%M:%S";

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	const char *f = format;
	char buf[64];
	struct tm tm;
	time_t t = 1700000000;
	gmtime_r(&t, &tm);
	for (unsigned long i = 0; i < n; i++) {
		tm.tm_sec = (int)(i % 60);
		bench_clobber();
		bench_keep(strftime(buf, sizeof buf, f, &tm));
	}
	return 0;
}
