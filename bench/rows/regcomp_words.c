/* regcomp of an alternation of ten words (extended, with offsets), and
 * the regfree that gives its block back. */
#include <regex.h>
#include "bench.h"

static const char *volatile words = "alpha|bravo|charlie|delta|echo|foxtrot|golf|hotel|india|juliet";

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned long i = 0; i < n; i++) {
		regex_t re;
		bench_clobber();
		bench_keep(regcomp(&re, words, REG_EXTENDED));
		regfree(&re);
	}
	return 0;
}
