/* Patterns that make a backtracking matcher take exponential time or deep
 * recursion, over subjects of 1,000, 10,000 and 100,000 bytes: the results
 * are right, and the work (the matcher's own count of the threads it
 * stepped, regex_steps) grows no faster than the subject: ten times the
 * bytes, at most ten times the steps (and 2 % for the fixed part).  The
 * same for the scan without offsets where its cache cannot keep up. */
#include <regex.h>
#include <stdlib.h>
#include <string.h>
#include "harness.h"

extern unsigned long regex_steps, regex_dfa_gave_up;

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
	/* anchored, each step decided by its byte: one path */
	{"^(a+)(b?)$", 'a', 0, -2, 0},
	{"^(a+)(b?)$", 'a', 'c', -1, 0},
};

static unsigned long steps(const regex_t *re, const char *s, size_t nmatch, regmatch_t *m, int *r)
{
	unsigned long before = regex_steps;
	*r = regexec(re, s, nmatch, m, 0);
	return regex_steps - before;
}

/* A pattern whose scan without offsets would need a new state at most
 * bytes (the last 12 bytes read are its state: 4,096 of them), over a
 * random text of a and b: the scan gives up and the thread machine goes
 * on, and the work still grows no faster than the text, with and without
 * offsets wanted, with and without a match at the end. */
static void states_without_end(char *s)
{
	static const size_t sizes[3] = {1000, 10000, 100000};
	unsigned long long rng = 5;
	regex_t re;
	regmatch_t m[1];
	CHECK_EQ(regcomp(&re, "(a|b)*a(a|b){10}c", REG_EXTENDED), 0);
	for (int k = 0; k < 4; k++) {
		const int offsets = k & 1, ends = k >> 1;
		unsigned long work[3];
		test_case2(offsets ? "offsets" : "no offsets", ends ? "c at the end" : "no c");
		for (int i = 0; i < 3; i++) {
			size_t n = sizes[i];
			for (size_t j = 0; j < n; j++) {
				rng = rng * 6364136223846793005ull + 1442695040888963407ull;
				s[j] = "ab"[(rng >> 33) & 1];
			}
			s[n - 11] = 'a';
			s[n] = ends ? 'c' : 0;
			s[n + 1] = 0;
			unsigned long gave_up = regex_dfa_gave_up;
			int r;
			work[i] = steps(&re, s, (size_t)offsets, m, &r);
			const int want = ends ? 0 : REG_NOMATCH;
			CHECK_EQ(r, want);
			if (ends && offsets)
				CHECK_EQ(m[0].rm_eo, (long long)n + 1);
			CHECK_EQ(regex_dfa_gave_up, gave_up + 1);
			if (i > 0)
				CHECK(work[i] <= 10 * work[i - 1] + work[i - 1] / 50 + 1000);
		}
	}
	test_case(0);
	regfree(&re);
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
	states_without_end(s);
	free(s);
	return test_end();
}
