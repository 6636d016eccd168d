/* 1,000 setenv calls of new names, from an empty environment: one unit.
 * Every unit uses names of its own, so that no library finds a string it
 * made before.  The names differ in their first bytes (kkkk_uuuu_TINYRT,
 * the call's digits least significant first), or, with the argument
 * "prefix", only after a shared prefix of 12 bytes (TINYRT_uuuu_kkkk),
 * which every comparison must read through. */
#include <stdlib.h>
#include "bench.h"

/* v's four low decimal digits at p, most significant first, or least
 * significant first. */
static void put_digits(char *p, unsigned long v, int least_first)
{
	for (int i = 0; i < 4; i++) {
		p[least_first ? i : 3 - i] = (char)('0' + v % 10);
		v /= 10;
	}
}

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	int prefix = argc > 2 && argv[2][0] == 'p';
	char early[] = "0000_0000_TINYRT", late[] = "TINYRT_0000_0000";
	char *name = prefix ? late : early;
	for (unsigned long i = 0; i < n; i++) {
		clearenv();
		put_digits(prefix ? late + 7 : early + 5, i, 0);
		for (unsigned long k = 0; k < 1000; k++) {
			put_digits(prefix ? late + 12 : early, k, !prefix);
			setenv(name, "value", 1);
		}
	}
	return 0;
}
