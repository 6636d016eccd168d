/* What the generators of regular expressions share
 * (tests/regex/fixtures/regex_compare.c, tests/regex/regex_posix.c):
 * a seeded sequence of numbers and a pattern written piece by piece. */
#ifndef TEST_STRING_REGEX_GENERATE_H
#define TEST_STRING_REGEX_GENERATE_H

#include <string.h>

static unsigned long long rng;

/* The next number below n. */
static unsigned below(unsigned n)
{
	rng = rng * 6364136223846793005ull + 1442695040888963407ull;
	return (unsigned)(rng >> 33) % n;
}

static char pattern[256];
static size_t plen;

/* Appends s to the pattern, terminated; a piece that does not fit is
 * left out. */
static void put(const char *s)
{
	size_t n = strlen(s);
	if (plen + n < sizeof pattern - 1) {
		memcpy(pattern + plen, s, n);
		plen += n;
	}
	pattern[plen] = 0;
}

#endif
