/* regexec as grep calls it: a pattern without offsets (REG_NOSUB) over
 * one short line that it does not match, where a call's set-up costs as
 * much as the scan. */
#include <regex.h>
#include "bench.h"

static const char *volatile subject = "root:x:0:0:root:/root:/bin/sh and some more";

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	regex_t re;
	if (regcomp(&re, "nologin$", REG_NOSUB))
		return 1;
	for (unsigned long i = 0; i < n; i++) {
		bench_clobber();
		bench_keep(regexec(&re, subject, 0, 0, 0));
	}
	return 0;
}
