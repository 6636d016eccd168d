/* regexec against a model of POSIX's rules: a matcher that tries every
 * way an extended expression can match (literals, ".", groups, "|"
 * between literal words, * + ? and intervals) and keeps the best by
 * POSIX's order, over generated patterns and subjects.  The whole match
 * is the leftmost, then the longest; then, in the order of the pattern,
 * each part is as long as it can be: each element of a sequence from the
 * left, and each iteration of a repetition from the first, where an
 * empty iteration only counts when it is the only one or the minimum
 * needs it.  A subexpression reports its last iteration; one inside a
 * repeated one reports what it matched in that one's last iteration.
 *
 * The splits generator makes the cases where the iterations can split the
 * text many ways, such as (x|abc|a|bcdef|d|e|f)* against "xabcdef",
 * where POSIX's rule wants ("x", "abc", "d", "e", "f") and not the split
 * of the fewest iterations, ("x", "a", "bcdef").  A case whose ways the
 * model cannot try within its budget is skipped. */
#include <regex.h>
#include <stdlib.h>
#include <string.h>
#include "harness.h"
#include "regex_generate.h"

enum kind { LIT, ANY, GROUP, CAT, ALT, REP };

struct node {
	enum kind kind;
	char c;
	int group, lo, hi; /* hi -1: no bound */
	int n;             /* children */
	struct node *kids[8];
};

static struct node pool[512];
static int used;
static const char *pp;
static int groups;

static struct node *make(enum kind k)
{
	struct node *x = &pool[used++];
	memset(x, 0, sizeof *x);
	x->kind = k;
	return x;
}

static struct node *alternation(void);

static struct node *atom(void)
{
	char c = *pp++;
	if (c == '(') {
		struct node *g = make(GROUP);
		g->group = ++groups;
		g->kids[g->n++] = alternation();
		pp++; /* ')' */
		return g;
	}
	struct node *x = make(c == '.' ? ANY : LIT);
	x->c = c;
	return x;
}

static struct node *repeat(void)
{
	struct node *a = atom();
	while (*pp && strchr("*+?{", *pp)) {
		struct node *r = make(REP);
		char c = *pp++;
		r->kids[r->n++] = a;
		r->lo = c == '+';
		r->hi = c == '?' ? 1 : -1;
		if (c == '{') {
			r->lo = (int)strtol(pp, (char **)&pp, 10);
			r->hi = r->lo;
			if (*pp == ',')
				r->hi = pp[1] == '}' ? -1 : (int)strtol(pp + 1, (char **)&pp, 10);
			if (r->hi < 0 && *pp == ',')
				pp++;
			pp++; /* '}' */
		}
		a = r;
	}
	return a;
}

static struct node *sequence(void)
{
	struct node *s = make(CAT);
	while (*pp && *pp != '|' && *pp != ')')
		s->kids[s->n++] = repeat();
	return s;
}

static struct node *alternation(void)
{
	struct node *s = sequence();
	if (*pp != '|')
		return s;
	struct node *a = make(ALT);
	a->kids[a->n++] = s;
	while (*pp == '|') {
		pp++;
		a->kids[a->n++] = sequence();
	}
	return a;
}

/* The search: every way, in continuation-passing style.  The key of a way
 * is a list of places in the order POSIX ranks them (the end of each
 * element of a sequence, then what is inside it; the end of each
 * iteration, then what is inside it, then a mark for where the iterations
 * stop), compared from the first, later being better. */
#define END_MARK 100000
static const char *subject;
static int key[256], klen;
static int best_key[256], best_klen, best_end, found;
static regoff_t so[10], eo[10], best_so[10], best_eo[10];
static long budget;

struct cont {
	void (*fn)(const struct cont *, int);
	const struct cont *next;
	const struct node *x;
	int i, k, n, slot;
};

static void each(const struct node *x, int i, const struct cont *k);

static int key_compare(const int *a, int na, const int *b, int nb)
{
	for (int i = 0; i < na && i < nb; i++)
		if (a[i] != b[i])
			return a[i] > b[i] ? 1 : -1;
	return na == nb ? 0 : na > nb ? 1 : -1;
}

static void done(const struct cont *k, int e)
{
	(void)k;
	if (!found || e > best_end || (e == best_end && key_compare(key, klen, best_key, best_klen) > 0)) {
		found = 1;
		best_end = e;
		memcpy(best_key, key, sizeof key);
		best_klen = klen;
		memcpy(best_so, so, sizeof so);
		memcpy(best_eo, eo, sizeof eo);
	}
}

static void group_done(const struct cont *k, int e)
{
	const int g = k->x->group;
	const regoff_t was_so = so[g], was_eo = eo[g];
	so[g] = k->i, eo[g] = e;
	k->next->fn(k->next, e);
	so[g] = was_so, eo[g] = was_eo;
}

/* Sequence: child k->k has matched up to e; its end goes to its slot. */
static void seq_next(const struct cont *k, int e)
{
	key[k->slot] = e;
	const struct node *x = k->x;
	if (k->k + 1 == x->n) {
		k->next->fn(k->next, e);
		return;
	}
	const int slot = klen++;
	struct cont c = {seq_next, k->next, x, e, k->k + 1, 0, slot};
	each(x->kids[k->k + 1], e, &c);
	klen = slot;
}

static void clear_groups(const struct node *x, regoff_t *saved)
{
	if (x->kind == GROUP) {
		saved[2 * x->group] = so[x->group], saved[2 * x->group + 1] = eo[x->group];
		so[x->group] = eo[x->group] = -1;
	}
	for (int i = 0; i < x->n; i++)
		clear_groups(x->kids[i], saved);
}

static void restore_groups(const struct node *x, const regoff_t *saved)
{
	if (x->kind == GROUP)
		so[x->group] = saved[2 * x->group], eo[x->group] = saved[2 * x->group + 1];
	for (int i = 0; i < x->n; i++)
		restore_groups(x->kids[i], saved);
}

/* Repetition: k->n iterations so far, the last ending at e (k->i is
 * where it began; its end goes to slot). */
static void rep_next(const struct cont *k, int e)
{
	const struct node *x = k->x;
	if (k->slot >= 0) {
		/* an empty iteration past the first or the minimum adds nothing */
		if (e == k->i && k->n > (x->lo > 1 ? x->lo : 1))
			return;
		key[k->slot] = e;
	}
	if (k->n >= x->lo) {
		const int at = klen;
		key[klen++] = k->n ? END_MARK : -1;
		k->next->fn(k->next, e);
		klen = at;
	}
	if (x->hi >= 0 && k->n >= x->hi)
		return;
	regoff_t saved[20];
	clear_groups(x->kids[0], saved);
	const int slot = klen++;
	struct cont c = {rep_next, k->next, x, e, 0, k->n + 1, slot};
	each(x->kids[0], e, &c);
	klen = slot;
	restore_groups(x->kids[0], saved);
}

static void each(const struct node *x, int i, const struct cont *k)
{
	if (--budget < 0 || klen > 240) {
		budget = -1;
		return;
	}
	switch (x->kind) {
	case LIT:
	case ANY:
		if (subject[i] && (x->kind == ANY || subject[i] == x->c))
			k->fn(k, i + 1);
		return;
	case GROUP: {
		struct cont c = {group_done, k, x, i, 0, 0, 0};
		each(x->kids[0], i, &c);
		return;
	}
	case CAT: {
		if (x->n == 0) {
			k->fn(k, i);
			return;
		}
		const int slot = klen++;
		struct cont c = {seq_next, k, x, i, 0, 0, slot};
		each(x->kids[0], i, &c);
		klen = slot;
		return;
	}
	case ALT:
		for (int b = 0; b < x->n; b++)
			each(x->kids[b], i, k);
		return;
	case REP: {
		struct cont c = {rep_next, k, x, i, 0, 0, -1};
		rep_next(&c, i);
		return;
	}
	}
}

/* Writes "(so,eo)" at p (offsets below 100), terminated; returns its end. */
static char *put_pair(char *p, long so, long eo)
{
	for (int j = 0; j < 2; j++) {
		long v = j ? eo : so;
		*p++ = j ? ',' : '(';
		if (v < 0)
			*p++ = '-', v = -v;
		if (v >= 10)
			*p++ = (char)('0' + v / 10);
		*p++ = (char)('0' + v % 10);
	}
	*p++ = ')';
	*p = 0;
	return p;
}

/* The model's result, as "(so,eo)" for the match and each group, or
 * "nomatch"; 0 when over budget. */
static int model(const char *pattern, const char *s, char *out)
{
	used = 0, groups = 0, pp = pattern;
	struct node *root = alternation();
	subject = s;
	for (int start = 0;; start++) {
		found = 0, klen = 0, budget = 200000;
		for (int g = 0; g < 10; g++)
			so[g] = eo[g] = -1;
		struct cont end = {done, 0, 0, 0, 0, 0, 0};
		each(root, start, &end);
		if (budget < 0)
			return 0;
		if (found) {
			best_so[0] = start, best_eo[0] = best_end;
			break;
		}
		if (!s[start]) {
			strcpy(out, "nomatch");
			return 1;
		}
	}
	char *p = out;
	for (int g = 0; g <= groups; g++)
		p = put_pair(p, best_so[g], best_eo[g]);
	return 1;
}

static void library(const char *pattern, const char *s, char *out)
{
	regex_t re;
	regmatch_t m[10];
	if (regcomp(&re, pattern, REG_EXTENDED)) {
		strcpy(out, "regcomp failed");
		return;
	}
	if (regexec(&re, s, 10, m, 0)) {
		strcpy(out, "nomatch");
	} else {
		char *p = out;
		for (size_t g = 0; g <= re.re_nsub; g++)
			p = put_pair(p, m[g].rm_so, m[g].rm_eo);
	}
	regfree(&re);
}

/* The generators: nested groups and repetitions with words of a, b and
 * "." between "|"; and alternatives of words under one repetition, where
 * the splits of the text into iterations are many. */
static void word(const char *letters, int least, int most)
{
	for (int n = least + (int)below((unsigned)(most - least + 1)); n > 0; n--) {
		char c[2] = {letters[below((unsigned)strlen(letters))], 0};
		put(c);
	}
}

/* A group of 2 to 1 + choices words, of least to most letters each,
 * between "|". */
static void words(unsigned choices, const char *letters, int least, int most)
{
	put("(");
	for (int b = 2 + (int)below(choices); b > 0; b--) {
		word(letters, least, most);
		if (b > 1)
			put("|");
	}
	put(")");
}

static const char *const reps[] = {"*", "+", "?", "{2}", "{1,2}", "{0,2}", "{2,}", "{1,3}", "", ""};

static void nested(int depth)
{
	for (int k = 1 + (int)below(3); k > 0; k--) {
		unsigned r = below(20);
		if (r < 9 || depth > 2 || groups >= 8) {
			word("ab.", 1, 1);
		} else if (r < 13) {
			groups++;
			words(2, "ab.", 0, 3);
		} else {
			groups++;
			put("(");
			nested(depth + 1);
			put(")");
		}
		put(reps[below(sizeof reps / sizeof *reps)]);
	}
}

static void splits(void)
{
	static const char *const before[] = {"", "a", "(a|b)", "b*"};
	static const char *const after[] = {"", "a", "b", "(a|b)*", "b?"};
	static const char *const rep[] = {"*", "+", "{2,}", "{1,4}"};
	put(before[below(4)]);
	words(4, "ab", 1, 4);
	put(rep[below(4)]);
	put(after[below(5)]);
}

int main(void)
{
	static char s[16], want[128], got[128];
	int compared = 0, skipped = 0;
	for (int run = 0; run < 2; run++) {
		rng = run ? 12 : 1;
		for (int c = 0; c < 8000; c++) {
			plen = 0, groups = 0, pattern[0] = 0;
			if (run)
				splits();
			else
				nested(0);
			size_t n = below(run ? 9 : 7);
			for (size_t i = 0; i < n; i++)
				s[i] = "ab"[below(2)];
			s[n] = 0;
			if (!model(pattern, s, want)) {
				skipped++;
				continue;
			}
			compared++;
			library(pattern, s, got);
			if (strcmp(got, want)) {
				h_put("  ");
				h_put(pattern);
				h_put(" against \"");
				h_put(s);
				h_put("\": library ");
				h_put(got);
				h_put(", POSIX ");
				h_put(want);
				h_put("\n");
				CHECK(0);
			}
		}
	}
	CHECK(compared > 15000);
	h_put("compared ");
	h_put_dec(compared);
	h_put(", skipped ");
	h_put_dec(skipped);
	h_put("\n");
	return test_end();
}
