/* fnmatch("*[[:digit:]].[ch]") against a 40-character file name that
 * matches. */
#include <fnmatch.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	static const char name[] = "network_interface_configuration_parse2.c";
	for (unsigned long i = 0; i < n; i++) {
		bench_clobber();
		bench_keep(fnmatch("*[[:digit:]].[ch]", name, 0));
	}
	return 0;
}
