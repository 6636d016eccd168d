/*
 * Repeats a regexec whose 25 optional a's compete with 25 required ones, costly for a backtracking
 * matcher.
 */
#include <regex.h>
#include "bench.h"
static const char *volatile subject = "aaaaaaaaaaaaaaaaaaaaaaaaa";
int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	regex_t re;
	if (regcomp(&re, "(a?){25}a{25}", REG_EXTENDED))
		return 1;
	/* A second argument adds one search ahead of the n counted ones. */
	if (argc > 2) regexec(&re, subject, 0, 0, 0);
	for (unsigned long i = 0; i < n; i++) {
		bench_clobber();
		bench_keep(regexec(&re, subject, 0, 0, 0));
	}
	return 0;
}
