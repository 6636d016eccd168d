/* regexec of an alternation of ten words over 4 KiB of text that holds
 * none of them (the whole match wanted). */
#include <regex.h>
#include "bench.h"

static char text[4097];

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	static const char line[] = "lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do ";
	for (unsigned i = 0; i < 4096; i++)
		text[i] = line[i % (sizeof line - 1)];
	regex_t re;
	if (regcomp(&re, "alpha|bravo|charlie|delta|echo|foxtrot|golf|hotel|india|juliet", REG_EXTENDED))
		return 1;
	for (unsigned long i = 0; i < n; i++) {
		regmatch_t m[1];
		bench_clobber();
		bench_keep(regexec(&re, text, 1, m, 0));
	}
	return 0;
}
