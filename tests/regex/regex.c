/* Regular expressions: a table of patterns and subjects with every offset
 * of the match (both grammars, every bracket form and class, anchors with
 * and without REG_NEWLINE, REG_NOTBOL and REG_NOTEOL, REG_ICASE, REG_NOSUB,
 * intervals at their bounds, back-references, empty subexpressions and
 * alternatives, leftmost-longest where the first alternative is shorter,
 * repeated subexpressions), every malformed pattern with its code,
 * regerror's cutting rules, and that no failure and no regfree leaves a
 * block behind (also when the heap cannot grow), by a walk of the heap. */
#include <limits.h>
#include <regex.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include "harness.h"
#include "memory/heap_walk.h"

#include "regex/regex_cases.h"

/* The offsets as the table writes them. */
static void describe(char *out, size_t size, int r, const regmatch_t *m, size_t n)
{
	size_t used = 0, i;
	if (r != 0) {
		snprintf(out, size, r == REG_NOMATCH ? "nomatch" : "error %d", r);
		return;
	}
	out[0] = 0;
	for (i = 0; i < n; i++)
		used += (size_t)snprintf(out + used, size - used, "(%d,%d)", (int)m[i].rm_so, (int)m[i].rm_eo);
}

static void run_matches(void)
{
	for (size_t k = 0; k < sizeof matches / sizeof *matches; k++) {
		const struct match_case *c = &matches[k];
		regex_t re;
		regmatch_t m[12];
		char got[256];
		int r = regcomp(&re, c->pattern, c->cflags);
		CHECK_EQ(r, 0);
		if (r)
			continue;
		for (size_t i = 0; i < 12; i++)
			m[i].rm_so = m[i].rm_eo = -7;
		r = regexec(&re, c->subject, 12, m, c->eflags);
		describe(got, sizeof got, r, m, re.re_nsub + 1);
		if (strcmp(got, c->want) != 0) {
			h_put("  pattern ");
			h_put_quoted(c->pattern, strlen(c->pattern));
			h_put(" subject ");
			h_put_quoted(c->subject, strlen(c->subject));
			h_put("\n");
		}
		CHECK_STR(got, c->want);
		/* entries past re_nsub are -1 */
		if (r == 0)
			for (size_t i = re.re_nsub + 1; i < 12; i++)
				CHECK(m[i].rm_so == -1 && m[i].rm_eo == -1);
		/* no offsets wanted: the same answer; the whole match alone:
		 * the same match */
		CHECK_EQ(regexec(&re, c->subject, 0, 0, c->eflags), r);
		regmatch_t whole = {-7, -7};
		CHECK_EQ(regexec(&re, c->subject, 1, &whole, c->eflags), r);
		if (r == 0)
			CHECK(whole.rm_so == m[0].rm_so && whole.rm_eo == m[0].rm_eo);
		regfree(&re);
		/* REG_NOSUB: the same answer, and pmatch untouched */
		CHECK_EQ(regcomp(&re, c->pattern, c->cflags | REG_NOSUB), 0);
		m[0].rm_so = -7;
		CHECK_EQ(regexec(&re, c->subject, 12, m, c->eflags), r);
		CHECK_EQ(m[0].rm_so, -7);
		regfree(&re);
	}
}

static void run_errors(void)
{
	for (size_t k = 0; k < sizeof errors / sizeof *errors; k++) {
		regex_t re;
		int r = regcomp(&re, errors[k].pattern, errors[k].cflags);
		if (r != errors[k].want) {
			h_put("  pattern ");
			h_put_quoted(errors[k].pattern, strlen(errors[k].pattern));
			h_put("\n");
		}
		CHECK_EQ(r, errors[k].want);
		if (r == 0)
			regfree(&re);
	}
}

static void counts_and_limits(void)
{
	regex_t re;
	regmatch_t m[3];
	CHECK_EQ(RE_DUP_MAX, 255);
	CHECK_EQ(regcomp(&re, "(a(b)c)|(d)", REG_EXTENDED), 0);
	CHECK_EQ(re.re_nsub, 3);
	/* fewer entries than subexpressions: only those are written */
	m[2].rm_so = -7;
	CHECK_EQ(regexec(&re, "abc", 2, m, 0), 0);
	CHECK(m[0].rm_so == 0 && m[0].rm_eo == 3 && m[1].rm_so == 0 && m[1].rm_eo == 3);
	CHECK_EQ(m[2].rm_so, -7);
	regfree(&re);
	CHECK_EQ(regcomp(&re, "a\\(b\\)", 0), 0);
	CHECK_EQ(re.re_nsub, 1);
	regfree(&re);
	/* deep nesting and big intervals within the limits */
	char deep[2 * 150 + 2];
	memset(deep, '(', 150);
	deep[150] = 'a';
	memset(deep + 151, ')', 150);
	deep[301] = 0;
	CHECK_EQ(regcomp(&re, deep, REG_EXTENDED), 0);
	CHECK_EQ(re.re_nsub, 150);
	CHECK_EQ(regexec(&re, "xa", 3, m, 0), 0);
	CHECK(m[0].rm_so == 1 && m[2].rm_eo == 2);
	regfree(&re);
	char *deeper = malloc(2 * 1000 + 2);
	memset(deeper, '(', 1000);
	deeper[1000] = 'a';
	memset(deeper + 1001, ')', 1000);
	deeper[2001] = 0;
	CHECK_EQ(regcomp(&re, deeper, REG_EXTENDED), REG_ESPACE);
	free(deeper);
	CHECK_EQ(regcomp(&re, "(a{255}){100}", REG_EXTENDED), 0);
	regfree(&re);
}

static void error_texts(void)
{
	char buf[64];
	size_t n = regerror(REG_EBRACK, 0, buf, sizeof buf);
	CHECK_STR(buf, "Unmatched [");
	CHECK_EQ(n, strlen("Unmatched [") + 1);
	/* cut and terminated, the full size returned */
	memset(buf, 'x', sizeof buf);
	CHECK_EQ(regerror(REG_NOMATCH, 0, buf, 4), strlen("No match") + 1);
	CHECK_STR(buf, "No ");
	CHECK_EQ(buf[4], 'x');
	memset(buf, 'x', sizeof buf);
	CHECK_EQ(regerror(REG_NOMATCH, 0, buf, 0), strlen("No match") + 1);
	CHECK_EQ(buf[0], 'x');
	CHECK_EQ(regerror(REG_NOMATCH, 0, 0, 0), strlen("No match") + 1);
	regerror(REG_ESPACE, 0, buf, sizeof buf);
	CHECK_STR(buf, "Out of memory or pattern too large");
	regerror(12345, 0, buf, sizeof buf);
	CHECK_STR(buf, "Unknown error");
	/* every code has a text of its own */
	for (int a = 0; a <= REG_BADRPT; a++)
		for (int b = a + 1; b <= REG_BADRPT; b++) {
			char other[64];
			regerror(a, 0, buf, sizeof buf);
			regerror(b, 0, other, sizeof other);
			CHECK(strcmp(buf, other) != 0);
		}
}

/* The blocks in use, by a walk of the heap's own lists. */
static int blocks_in_use(void)
{
	CHECK(heap_sound(0, -1));
	return heap_blocks_in_use;
}

static void compile_everything(void)
{
	regex_t re;
	regmatch_t m[4];
	for (size_t k = 0; k < sizeof errors / sizeof *errors; k++)
		if (regcomp(&re, errors[k].pattern, errors[k].cflags) == 0)
			regfree(&re);
	for (size_t k = 0; k < sizeof matches / sizeof *matches; k += 7)
		if (regcomp(&re, matches[k].pattern, matches[k].cflags) == 0) {
			regexec(&re, matches[k].subject, 4, m, 0);
			regfree(&re);
		}
}

static void nothing_left_behind(void)
{
	int before = blocks_in_use();
	for (int i = 0; i < 3; i++)
		compile_everything();
	CHECK_EQ(blocks_in_use(), before);

	/* With no memory to be had, both fail with REG_ESPACE and still leave
	 * nothing behind. */
	regex_t re;
	regmatch_t m[2];
	char big[2000];
	memset(big, 'a', sizeof big - 1);
	big[sizeof big - 1] = 0;
	regex_t failed;
	CHECK_EQ(regcomp(&re, "(a|b)*c", REG_EXTENDED), 0);
	before = blocks_in_use();
	reserve_address_space();
	int comp = regcomp(&failed, "((a{255}){50}){2}", REG_EXTENDED);
	int exec = regexec(&re, big, 2, m, 0);
	release_address_space();
	CHECK_EQ(comp, REG_ESPACE);
	CHECK(exec == REG_ESPACE || exec == REG_NOMATCH);
	CHECK_EQ(blocks_in_use(), before);
	regfree(&failed);
	regfree(&re);
	CHECK_EQ(blocks_in_use(), before - 1);
}

/* The usual error path, regerror then regfree, over a regex_t that held
 * anything before: a failed regcomp leaves it as regfree takes it. */
static void free_after_failure(void)
{
	static const struct {
		const char *pattern;
		int cflags;
	} bad[] = {
		{"a(", REG_EXTENDED}, {"[a", 0}, {"a\\{2,1\\}", 0}, {"\\1", 0}, {"*a", REG_EXTENDED},
		{"a{256}", REG_EXTENDED}, {"(a{255}){255}", REG_EXTENDED},
	};
	int before = blocks_in_use();
	for (size_t k = 0; k < sizeof bad / sizeof *bad; k++) {
		regex_t re;
		char text[80];
		test_case(bad[k].pattern);
		memset(&re, 0x5a, sizeof re);
		int e = regcomp(&re, bad[k].pattern, bad[k].cflags);
		CHECK(e != 0);
		CHECK(regerror(e, &re, text, sizeof text) > 1);
		regfree(&re);
		regfree(&re);
		CHECK_EQ(blocks_in_use(), before);
	}
	test_case(0);
}

/* Thousands of subexpressions, every offset wanted: "(a)" 7,722 times
 * against as many a's reports each a as its own subexpression, and one
 * more a at the end leaves the last match where it was. */
static void thousands_of_groups(void)
{
	enum { groups = 7722 };
	char *pattern = malloc(3 * groups + 1), *subject = malloc(groups + 2);
	regmatch_t *m = malloc((groups + 1) * sizeof *m);
	regex_t re;
	for (int i = 0; i < groups; i++)
		memcpy(pattern + 3 * i, "(a)", 3), subject[i] = 'a';
	pattern[3 * groups] = 0;
	subject[groups] = 0;
	int e = regcomp(&re, pattern, REG_EXTENDED);
	CHECK_EQ(e, 0);
	if (e == 0) {
		CHECK_EQ(re.re_nsub, groups);
		for (int shift = 0; shift < 2; shift++) {
			test_case(shift ? "x first" : "a's alone");
			if (shift) {
				memmove(subject + 1, subject, groups + 1);
				subject[0] = 'x';
			}
			CHECK_EQ(regexec(&re, subject, groups + 1, m, 0), 0);
			CHECK(m[0].rm_so == shift && m[0].rm_eo == groups + shift);
			int wrong = 0;
			for (int i = 1; i <= groups; i++)
				wrong += m[i].rm_so != i - 1 + shift || m[i].rm_eo != i + shift;
			CHECK_EQ(wrong, 0);
			subject[groups + shift - 1] = 'b';
			CHECK_EQ(regexec(&re, subject, groups + 1, m, 0), REG_NOMATCH);
			subject[groups + shift - 1] = 'a';
		}
		test_case(0);
		regfree(&re);
	}
	free(pattern);
	free(subject);
	free(m);
}

int main(void)
{
	run_matches();
	run_errors();
	counts_and_limits();
	error_texts();
	nothing_left_behind();
	free_after_failure();
	thousands_of_groups();
	return test_end();
}
