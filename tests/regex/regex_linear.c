/* Patterns that make a backtracking matcher take exponential time or deep
 * recursion, over subjects of 1,000, 10,000 and 100,000 bytes: the results
 * are right, and the work (the matcher's own count of the threads it
 * stepped, regex_steps) grows no faster than the subject: ten times the
 * bytes, at most ten times the steps (and 2 % for the fixed part). */
#include <regex.h>
#include <stdlib.h>
#include <string.h>
#include "harness.h"

extern unsigned long regex_steps;

struct linear_case {
	const char *pattern;
	char fill, last; /* the subject: fill bytes, then last (0: none) */
	int matches;     /* where the match ends: -1 none, -2 at the end */
	int so;
};

static const struct linear_case cases[] = {
	{"(a*)*b", 'a', 0, -1, 0},
	{"(a*)*b", 'a', 'b', -2, 0},
	{"(a|aa)*b", 'a', 0, -1, 0},
	{"(x+x+)+y", 'x', 0, -1, 0},
	{"(a?){30}a{30}", 'a', 0, 60, 0},
	{"((a{1,3}){1,3}){1,3}b", 'a', 'b', -2, -1},
	{"(.*)(.*)(.*)(.*)(.*)c", 'a', 'c', -2, 0},
	{"^(([a-z]+)=)*(.*)$", 'a', 0, -2, 0},
	{"(a|b|ab|ba)*c", 'a', 0, -1, 0},
};

static unsigned long steps(const regex_t *re, const char *s, size_t nmatch, regmatch_t *m, int *r)
{
	unsigned long before = regex_steps;
	*r = regexec(re, s, nmatch, m, 0);
	return regex_steps - before;
}

int main(void)
{
	static const size_t sizes[3] = {1000, 10000, 100000};
	char *s = malloc(100002);
	for (size_t k = 0; k < sizeof cases / sizeof *cases; k++) {
		const struct linear_case *c = &cases[k];
		regex_t re;
		regmatch_t m[4];
		unsigned long work[3];
		CHECK_EQ(regcomp(&re, c->pattern, REG_EXTENDED), 0);
		for (int i = 0; i < 3; i++) {
			size_t n = sizes[i];
			int r;
			memset(s, c->fill, n);
			s[n] = c->last;
			s[n + 1] = 0;
			size_t length = n + (c->last != 0);
			work[i] = steps(&re, s, 4, m, &r);
			if (c->matches == -1) {
				CHECK_EQ(r, REG_NOMATCH);
			} else {
				CHECK_EQ(r, 0);
				CHECK_EQ(m[0].rm_eo, c->matches == -2 ? (long long)length : c->matches);
				if (c->so >= 0)
					CHECK_EQ(m[0].rm_so, c->so);
			}
			if (i > 0 && !(work[i] <= 10 * work[i - 1] + work[i - 1] / 50 + 1000)) {
				h_put("  pattern ");
				h_put(c->pattern);
				h_put(": ");
				h_put_dec((long long)work[i - 1]);
				h_put(" steps, then ");
				h_put_dec((long long)work[i]);
				h_put("\n");
			}
			if (i > 0)
				CHECK(work[i] <= 10 * work[i - 1] + work[i - 1] / 50 + 1000);
		}
		regfree(&re);
	}
	free(s);
	return test_end();
}
