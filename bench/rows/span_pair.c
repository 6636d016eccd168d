/* A scanner's pair of span calls: strcspn of a 4-byte set over a 20-byte
 * string that holds none of it, then strspn of a 2-byte set over a string
 * that starts with a run of 3 of its bytes. */
#include <string.h>
#include "bench.h"

static const char *volatile word = "abcdefghijklmnopqrst", *volatile blanks = " \t word";
static const char *volatile stops = " \t\n=", *volatile white = " \t";

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	const char *w = word, *b = blanks, *s = stops, *t = white;
	for (unsigned long i = 0; i < n; i++) {
		bench_clobber();
		bench_keep(strcspn(w, s));
		bench_keep(strspn(b, t));
	}
	return 0;
}
