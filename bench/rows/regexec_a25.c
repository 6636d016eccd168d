/* regexec of (a?){25}a{25} against 25 a's, the whole match and the
 * subexpression wanted: what a backtracking matcher needs 2^25 tries for. */
#include <regex.h>
#include "bench.h"

static const char *volatile subject = "aaaaaaaaaaaaaaaaaaaaaaaaa";

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	regex_t re;
	if (regcomp(&re, "(a?){25}a{25}", REG_EXTENDED))
		return 1;
	for (unsigned long i = 0; i < n; i++) {
		regmatch_t m[2];
		bench_clobber();
		bench_keep(regexec(&re, subject, 2, m, 0));
	}
	return 0;
}
