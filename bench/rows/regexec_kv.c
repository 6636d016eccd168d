/* regexec of ^([a-z]+)=(.*)$ with its subexpressions over a 40-byte line. */
#include <regex.h>
#include "bench.h"

static const char *volatile line = "console=ttyS0,115200 root=/dev/sda2 rw q";

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	regex_t re;
	if (regcomp(&re, "^([a-z]+)=(.*)$", REG_EXTENDED))
		return 1;
	for (unsigned long i = 0; i < n; i++) {
		regmatch_t m[3];
		bench_clobber();
		bench_keep(regexec(&re, line, 3, m, 0));
	}
	return 0;
}
