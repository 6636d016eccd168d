/* regexec of (a*)*b over N a's: no match, and no end of tries for a
 * backtracking matcher.  Per byte, so rows with N of 1,000, 10,000 and
 * 100,000 show whether the cost grows faster than the subject. */
#include <regex.h>
#include "bench.h"

static char text[100001];

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned i = 0; i < 100000; i++)
		text[i] = 'a';
	text[n < 100000 ? n : 100000] = 0;
	regex_t re;
	if (regcomp(&re, "(a*)*b", REG_EXTENDED))
		return 1;
	regmatch_t m[2];
	bench_keep(regexec(&re, text, 2, m, 0));
	return 0;
}
