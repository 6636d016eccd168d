/* regexec as grep -q calls it: a literal word, no offsets (REG_NOSUB),
 * over 4 KiB of text that does not hold it. */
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
	if (regcomp(&re, "elephant", REG_NOSUB))
		return 1;
	for (unsigned long i = 0; i < n; i++) {
		bench_clobber();
		bench_keep(regexec(&re, text, 0, 0, 0));
	}
	return 0;
}
