/* getpwnam of the last account of a 50-line /etc/passwd (the row's
 * fixture, bench/rows/getpwnam_last.etc, shown as /etc to both libraries
 * by qemu's -L). */
#include <pwd.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	for (unsigned long i = 0; i < n; i++) {
		struct passwd *p = getpwnam("last");
		if (!p || p->pw_uid != 2000)
			return 1;
		bench_clobber();
	}
	return 0;
}
