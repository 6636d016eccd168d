/* getopt over a vector of 20 options (single, grouped, with attached and
 * separate arguments), rescanned from the start each unit by setting
 * optind to 1, the portable way. */
#include <unistd.h>
#include "bench.h"

static char *vector[] = {
	"prog", "-a", "-b", "-c", "value", "-dvalue", "-ef", "-g", "-h", "-i", "-j",
	"-k", "-lmn", "-o", "out", "-p", "-q", "-r", "file", "-s", "-t", 0,
};

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	int count = (int)(sizeof vector / sizeof *vector) - 1, options = 0;
	for (unsigned long i = 0; i < n; i++) {
		optind = 1;
		while (getopt(count, vector, "abc:d:efghijklmno:pqr:st") != -1)
			options++;
		bench_keep(options);
	}
	return 0;
}
