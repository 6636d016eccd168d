/* fnmatch: the documented cases, the slash and period rules under every
 * flag combination, inputs that a backtracking matcher would never finish
 * (or would overflow the stack on), no read past a pattern's end, and a
 * comparison with a plain recursive reading of the matching rules over a
 * large generated set of patterns and strings under all 32 flag sets. */
#include <ctype.h>
#include <fnmatch.h>
#include <string.h>
#include "harness.h"

/* ---- the rules, read literally ----
 *
 * A pattern is a row of elements, each matching one character: "?" any
 * character, a bracket expression a character of its set, a backslash and
 * the character after it that character, any other character itself.  A
 * star matches any run of characters, the empty one included.  Under
 * FNM_PATHNAME a "/" of the string is matched only by a "/" of the pattern
 * (escaped or not): never by "?", "*" or a set.  Under FNM_PERIOD a
 * period at the start of the string, or under FNM_PATHNAME right after a
 * "/", is matched only by a period (escaped or not) that starts the
 * pattern or follows a "/" of it: so not after a star either.  Under
 * FNM_LEADING_DIR the end of the pattern may meet a "/" of the string.
 * Under FNM_CASEFOLD a character of the pattern or of a range takes both
 * cases; the classes are as they are.
 *
 * A bracket expression is "[", then "!" or "^" to negate it, then terms up
 * to the first "]" that is not the first term: a character, "\c" (unless
 * FNM_NOESCAPE), "[.c.]" or "[=c=]", a range "x-y" between two such
 * characters, or a class "[:name:]".  A "-" first or last is a
 * character.  When no "]" ends the set, the "[" is a character of its own.
 * A class name that is not one of the twelve makes a set that matches
 * nothing; a backslash at the end of the pattern matches nothing.
 */

struct term {
	int low, high; /* a range, or */
	const char *name; /* a class name, its length in low */
};

static int model_flags;
static const char *model_start;

/* One character of a set at *p, moved past it. */
static int model_char(const char **p)
{
	const char *q = *p;
	if (q[0] == '[' && (q[1] == '.' || q[1] == '=') && q[2] && q[3] == q[1] && q[4] == ']') {
		*p = q + 5;
		return (unsigned char)q[2];
	}
	if (q[0] == '\\' && !(model_flags & FNM_NOESCAPE) && q[1]) {
		*p = q + 2;
		return (unsigned char)q[1];
	}
	*p = q + 1;
	return (unsigned char)q[0];
}

/* The terms of the set after "[" into t; the pattern after its "]", or
 * null when none closes it. */
static const char *model_set(const char *p, struct term *t, int *n, int *negated)
{
	*negated = *p == '!' || *p == '^';
	if (*negated)
		p++;
	*n = 0;
	for (int first = 1;; first = 0) {
		if (*p == 0)
			return 0;
		if (*p == ']' && !first)
			return p + 1;
		if (p[0] == '[' && p[1] == ':') {
			const char *end = strstr(p + 2, ":]");
			if (end) {
				t[*n].name = p + 2;
				t[*n].low = (int)(end - p - 2);
				(*n)++;
				p = end + 2;
				continue;
			}
		}
		t[*n].name = 0;
		t[*n].low = t[*n].high = model_char(&p);
		if (p[0] == '-' && p[1] && p[1] != ']') {
			p++;
			t[*n].high = model_char(&p);
		}
		(*n)++;
	}
}

static int model_class(const char *name, int len, int c)
{
	static const char *const names[] = {"alnum", "alpha", "blank", "cntrl", "digit", "graph",
					    "lower", "print", "punct", "space", "upper", "xdigit"};
	static int (*const tests[])(int) = {isalnum, isalpha, isblank, iscntrl, isdigit, isgraph,
					   islower, isprint, ispunct, isspace, isupper, isxdigit};
	for (int i = 0; i < 12; i++)
		if ((int)strlen(names[i]) == len && !strncmp(names[i], name, len))
			return tests[i](c) ? 1 : 0;
	return -1;
}

static int in_set(const struct term *t, int n, int negated, int c)
{
	int hit = 0;
	for (int i = 0; i < n; i++) {
		if (t[i].name) {
			int k = model_class(t[i].name, t[i].low, c);
			if (k < 0)
				return 0; /* an unknown class: nothing */
			hit |= k;
		} else {
			hit |= t[i].low <= c && c <= t[i].high;
			if (model_flags & FNM_CASEFOLD)
				hit |= (t[i].low <= tolower(c) && tolower(c) <= t[i].high) ||
				       (t[i].low <= toupper(c) && toupper(c) <= t[i].high);
		}
	}
	return hit != negated;
}

static int explicit_only(const char *s)
{
	if ((model_flags & FNM_PATHNAME) && *s == '/')
		return 1;
	return (model_flags & FNM_PERIOD) && *s == '.' &&
	       (s == model_start || ((model_flags & FNM_PATHNAME) && s[-1] == '/'));
}

/* 0 when s matches p, else 1. */
static int model_match(const char *p, const char *s)
{
	if (*p == 0)
		return !(*s == 0 || ((model_flags & FNM_LEADING_DIR) && *s == '/'));
	if (*p == '*') {
		if (*s == '.' && explicit_only(s))
			return 1;
		for (const char *t = s;; t++) {
			if (model_match(p + 1, t) == 0)
				return 0;
			if (*t == 0 || explicit_only(t))
				return 1;
		}
	}
	if (*s == 0)
		return 1;
	int c = (unsigned char)*s, ok;
	const char *after;
	struct term t[16];
	int n, negated;
	if (*p == '?') {
		ok = !explicit_only(s);
		after = p + 1;
	} else if (*p == '[' && (after = model_set(p + 1, t, &n, &negated))) {
		ok = !explicit_only(s) && in_set(t, n, negated, c);
	} else {
		int lit = (unsigned char)*p;
		after = p + 1;
		if (lit == '\\' && !(model_flags & FNM_NOESCAPE)) {
			if (p[1] == 0)
				return 1;
			lit = (unsigned char)p[1];
			after = p + 2;
		}
		ok = lit == c || ((model_flags & FNM_CASEFOLD) && tolower(lit) == tolower(c));
	}
	return ok ? model_match(after, s + 1) : 1;
}

static int model(const char *p, const char *s, int flags)
{
	model_flags = flags;
	model_start = s;
	return model_match(p, s);
}

/* ---- tables ---- */

struct match_case {
	const char *pattern, *string;
	int flags, expected;
};

static const struct match_case documented[] = {
	{"*.c", "main.c", 0, 0},
	{"*.c", "main.h", 0, 1},
	{"a?c", "abc", 0, 0},
	{"a?c", "ac", 0, 1},
	{"abc*", "abc", 0, 0},
	{"", "", 0, 0},
	{"", "a", 0, 1},
	{"a", "", 0, 1},
	{"[a-c]x", "bx", 0, 0},
	{"[a-c]", "a", 0, 0},
	{"[a-c]", "c", 0, 0},
	{"[a-c]", "d", 0, 1},
	{"[!a-c]x", "bx", 0, 1},
	{"[!ab]", "a", 0, 1},
	{"[!ab]", "c", 0, 0},
	{"[^ab]", "c", 0, 0},     /* ^ negates as ! does */
	{"[^a]", "^", 0, 0},
	{"[^a]", "a", 0, 1},
	/* A ] first is a member; a - first or last is itself. */
	{"[]a]", "]", 0, 0},
	{"[]a]", "a", 0, 0},
	{"[!]a]", "]", 0, 1},
	{"[!]a]", "b", 0, 0},
	{"[]-a]", "`", 0, 0},     /* a range from ] to a */
	{"[-a]", "-", 0, 0},
	{"[a-]", "-", 0, 0},
	{"[a-]", "b", 0, 1},
	{"[a-c-e]", "-", 0, 0},   /* a-c, then the members - and e */
	{"[a-c-e]", "d", 0, 1},
	{"[c-a]", "b", 0, 1},     /* a range backwards holds nothing */
	{"[c-a]", "c", 0, 1},
	/* A backslash in a set escapes the next character. */
	{"[\\]]", "]", 0, 0},
	{"[\\]]", "\\]", FNM_NOESCAPE, 0},
	{"[0\\-9]", "-", 0, 0},
	{"[0\\-9]", "5", 0, 1},
	{"[0\\-9]", "\\", 0, 1},
	{"[a\\-c]", "b", 0, 1},
	{"[\\a-\\c]", "b", 0, 0},
	/* Classes, collating symbols and equivalence classes of one character. */
	{"[[:alpha:]]", "a", 0, 0},
	{"[[:alpha:]]", "1", 0, 1},
	{"*[[:space:]]*", "a b", 0, 0},
	{"*[[:space:]]*", "ab", 0, 1},
	{"[[:alpha:]].txt", "x.txt", 0, 0},
	{"[![:digit:]x]", "5", 0, 1},
	{"[![:digit:]x]", "y", 0, 0},
	{"[[:alpha:]-]", "-", 0, 0},
	{"[[:upper:]]", "b", FNM_CASEFOLD, 1},  /* classes do not fold */
	{"[[:bogus:]]", "a", 0, 1},
	{"[[:bogus:]a]", "a", 0, 1},
	{"[[.a.]]", "a", 0, 0},
	{"[[=a=]]", "a", 0, 0},
	{"[[.-.]]", "-", 0, 0},
	{"[a-[.c.]]", "b", 0, 0},
	{"[[.ab.]]", "a", 0, 1},   /* no multi-character symbols: [, ., a, b, ., then ] */
	/* An open set is an ordinary [. */
	{"[a", "[a", 0, 0},
	{"[a", "a", 0, 1},
	{"[a-", "[a-", 0, 0},
	{"[!a", "[!a", 0, 0},
	{"[]", "[]", 0, 0},
	{"[[:alpha:]", "[a", 0, 0},    /* an ordinary [, then the set of :, a, l, p, h */
	{"[[:bogus:]", "[b", 0, 0},    /* the same: no class where no set is closed */
	{"a[", "a[", 0, 0},
	{"\\*", "*", 0, 0},
	{"\\*", "x", 0, 1},
	{"\\*", "\\x", FNM_NOESCAPE, 0},
	{"\\*", "\\", FNM_NOESCAPE, 0},
	{"\\*", "*", FNM_NOESCAPE, 1},
	{"a\\", "a", 0, 1},
	{"a\\", "a\\", 0, 1},
	{"a\\", "a\\", FNM_NOESCAPE, 0},
	{"\\\xe9", "\xe9", 0, 0},
	{"[\xe0-\xef]", "\xe9", 0, 0}, /* bytes compare unsigned */
	{"[\x01-\xe0]", "\xe9", 0, 1},
	{"*", "a/b", FNM_PATHNAME, 1},
	{"*/b", "a/b", FNM_PATHNAME, 0},
	{"*/b", "/b", FNM_PATHNAME, 0},
	{"*\\/b", "a/b", FNM_PATHNAME, 0}, /* an escaped slash is a slash of the pattern */
	{"\\/", "/", FNM_PATHNAME, 0},
	{"a?b", "a/b", FNM_PATHNAME, 1},
	{"a[/]b", "a/b", FNM_PATHNAME, 1},
	{"*", "a/b", 0, 0},
	{"*", ".profile", FNM_PERIOD, 1},
	{".*", ".profile", FNM_PERIOD, 0},
	{"*.1", ".1", FNM_PERIOD, 1},   /* the period must start the pattern */
	{"*.1", ".1", 0, 0},
	{"a/*.b", "a/.b", FNM_PATHNAME | FNM_PERIOD, 1},
	{"\\.profile", ".profile", FNM_PERIOD, 0},
	{"?profile", ".profile", FNM_PERIOD, 1},
	{"[.]profile", ".profile", FNM_PERIOD, 1},
	{"a*", "a.b", FNM_PERIOD, 0},
	{".*", "..", FNM_PERIOD, 0},
	{"a/*", "a/.b", FNM_PATHNAME | FNM_PERIOD, 1}, /* protected after a slash */
	{"a/.*", "a/.b", FNM_PATHNAME | FNM_PERIOD, 0},
	{"x/*/y", "x/.z/y", FNM_PATHNAME | FNM_PERIOD, 1},
	{"a/*", "a/.b", FNM_PERIOD, 0},  /* without FNM_PATHNAME only the start */
	{"*", "a/.b", FNM_PERIOD, 0},
	{"*b*c*d", "abxcxd", 0, 0},
	{"*b*c*d", "abxcxdx", 0, 1},
	{"a*b*/c", "axbyb/c", FNM_PATHNAME, 0},
	{"a*/c*/e", "ab/cd/e", FNM_PATHNAME, 0},
	{"a*/c*/e", "ab/x/cd/e", FNM_PATHNAME, 1},
	{"a*/e", "ab/x/e", 0, 0},
	{"*x", "aaax/x", FNM_PATHNAME, 1},
	/* Case folding. */
	{"A", "a", 0, 1},
	{"A", "a", FNM_CASEFOLD, 0},
	{"a*C", "AbC", FNM_CASEFOLD, 0},
	{"[A-C]", "b", FNM_CASEFOLD, 0},
	{"[a-c]", "B", FNM_CASEFOLD, 0},
	{"[!a-c]", "B", FNM_CASEFOLD, 1},
	{"\xc9", "\xe9", FNM_CASEFOLD, 0}, /* E acute: the library's character set folds it */
	/* A leading part up to a slash. */
	{"a", "a/b", FNM_LEADING_DIR, 0},
	{"a", "a/b", 0, 1},
	{"a", "ab/c", FNM_LEADING_DIR, 1},
	{"a*", "ab/c/d", FNM_LEADING_DIR | FNM_PATHNAME, 0},
	{"a/", "a/b", FNM_LEADING_DIR, 1},
	{"a", "a/", FNM_LEADING_DIR, 0},
	{"a?", "a/", FNM_LEADING_DIR | FNM_PATHNAME, 1},
	{"a", "a", 0xffc0, 0}, /* other bits are ignored */
};

/* The slash and period rules: the result under flags 0 to 7, one digit
 * each (1 FNM_PATHNAME, 2 FNM_NOESCAPE, 4 FNM_PERIOD). */
struct flag_row {
	const char *pattern, *string, *results;
};

static const struct flag_row flag_rows[] = {
	{"*", ".profile", "00001111"},
	{".*", ".profile", "00000000"},
	{"?profile", ".profile", "00001111"},
	{"[.]profile", ".profile", "00001111"},
	{"[!a]profile", ".profile", "00001111"},
	{"\\.profile", ".profile", "00110011"},
	{"a*", "a.b", "00000000"},
	{".*", "..", "00000000"},
	{"/*", "/.x", "00000101"},
	{"a/*", "a/.b", "00000101"},
	{"a/\\.*", "a/.b", "00110011"},
	{"*", "a/b", "01010101"},
	{"*/b", "a/b", "00000000"},
	{"*/b", "/b", "00000000"},
	{"**/b", "/b", "00000000"},
	{"a?b", "a/b", "01010101"},
	{"a[/]b", "a/b", "01010101"},
	{"a[!x]b", "a/b", "01010101"},
	{"a\\/b", "a/b", "00110011"},
	{"*", "/", "01010101"},
	{"*/", "/", "00000000"},
	{"*", "", "00000000"},
	{"\\", "", "11111111"},
	{"\\", "\\", "11001100"},
};

/* ---- generated cases ---- */

static unsigned long rng_state = 12345;

static unsigned rng(unsigned n)
{
	rng_state = rng_state * 1103515245 + 12345;
	return (unsigned)(rng_state >> 16) % n;
}

static const char *const pattern_tokens[] = {
	"a", "b", "A", ".", "/", "*", "?", "[", "]", "!", "^", "-", "\\", "1", " ",
	"[:alpha:]", "[:upper:]", "[:digit:]", "[:space:]", "[:bogus:]", "[.a.]", "[=b=]", "[:",
};
static const char string_chars[] = "abAB1 ./\\-]![^:";

static void random_pattern(char *p)
{
	unsigned n = rng(9), i;
	*p = 0;
	for (i = 0; i < n; i++)
		strcat(p, pattern_tokens[rng(sizeof pattern_tokens / sizeof *pattern_tokens)]);
}

static char random_char(void) { return string_chars[rng(sizeof string_chars - 1)]; }

/* A string that the pattern often matches: a star stands for a random run,
 * "?" and each character of a set for a random character or one the set
 * names, every other character for itself (its case at times changed);
 * then one character in four strings is changed. */
static void string_for(const char *p, char *s)
{
	unsigned n = 0, k;
	for (; *p && n < 12; p++) {
		if (*p == '*') {
			for (k = rng(3); k && n < 12; k--)
				s[n++] = random_char();
		} else if (*p == '[') {
			const char *close = strchr(p + 2, ']');
			s[n++] = close && rng(2) ? p[1 + rng((unsigned)(close - p - 1))] : random_char();
			if (close && rng(2))
				p = close;
		} else if (*p == '?' || *p == ']') {
			s[n++] = random_char();
		} else if (*p != '\\' || rng(2)) {
			s[n++] = rng(4) ? *p : (char)(isupper((unsigned char)*p) ? tolower((unsigned char)*p)
										 : toupper((unsigned char)*p));
		}
	}
	s[n] = 0;
	if (n && rng(4) == 0)
		s[rng(n)] = random_char();
}

/* A row's second label part: the string and the flags ("ab, flags 5"). */
static const char *string_and_flags(char *out, const char *s, int flags)
{
	size_t n = h_len(s);
	h_copy(out, s, n);
	h_copy(out + n, ", flags ", 8);
	*h_put_decimal(out + n + 8, (unsigned long)flags) = 0;
	return out;
}

static void compare_with_model(void)
{
	char p[128], s[16], detail[32];
	int round, flags, matches = 0, misses = 0;
	for (round = 0; round < 30000; round++) {
		random_pattern(p);
		string_for(p, s);
		for (flags = 0; flags < 32; flags++) {
			int want = model(p, s, flags);
			int got = fnmatch(p, s, flags);
			if (want == 0)
				matches++;
			else
				misses++;
			test_case2(p, string_and_flags(detail, s, flags));
			CHECK_EQ(got, want);
		}
	}
	test_case(0);
	/* the generated set is worth something only if both results are common */
	CHECK(matches > 100000);
	CHECK(misses > 100000);
}

static char long_string[100001];

int main(void)
{
	size_t i;
	int flags;

	for (i = 0; i < sizeof documented / sizeof documented[0]; i++) {
		const struct match_case *c = &documented[i];
		test_case2(c->pattern, c->string);
		CHECK_EQ(fnmatch(c->pattern, c->string, c->flags), c->expected);
		CHECK_EQ(model(c->pattern, c->string, c->flags), c->expected);
	}
	test_case(0);

	for (i = 0; i < sizeof flag_rows / sizeof flag_rows[0]; i++) {
		const struct flag_row *r = &flag_rows[i];
		for (flags = 0; flags < 8; flags++) {
			int want = r->results[flags] - '0';
			char detail[48];
			test_case2(r->pattern, string_and_flags(detail, r->string, flags));
			CHECK_EQ(fnmatch(r->pattern, r->string, flags), want);
			CHECK_EQ(model(r->pattern, r->string, flags), want);
		}
	}
	test_case(0);

	/* No read past the pattern's terminator, wherever the pattern ends. */
	{
		static const char *const cut[] = {"[a-", "[a", "[!", "[", "\\", "a*", "[[:alpha:", "[[.a.", "[\\"};
		for (i = 0; i < sizeof cut / sizeof cut[0]; i++) {
			test_case(cut[i]);
			CHECK_EQ(fnmatch(guard_string(cut[i]), guard_string("a"), 0), 1 - (i == 5));
			CHECK_EQ(fnmatch(guard_string(cut[i]), guard_string("-"), 0), 1);
			CHECK_EQ(fnmatch(guard_string(cut[i]), guard_string(cut[i]), 0), i == 4 || i == 8);
		}
		test_case(0);
	}

	/* A long string: no stack that grows with it, no time that explodes. */
	for (i = 0; i < sizeof long_string - 1; i++)
		long_string[i] = (char)('a' + i % 3);
	CHECK_EQ(fnmatch("*", long_string, 0), 0);
	CHECK_EQ(fnmatch("*", long_string, FNM_PATHNAME | FNM_PERIOD), 0);
	CHECK_EQ(fnmatch("*c", long_string, 0), 1);
	CHECK_EQ(fnmatch("a*b*c*a*b*c*a*b*c*a*a", long_string, 0), 0);
	CHECK_EQ(fnmatch("*a*a*a*a*a*a*a*a*a*a*x", long_string, 0), 1);
	for (i = 0; i < 2000; i++)
		long_string[i] = 'a';
	long_string[2000] = 0;
	CHECK_EQ(fnmatch("*a*a*a*a*a*a*a*a*a*ab", long_string, 0), 1);
	CHECK_EQ(fnmatch("**********b", long_string, 0), 1);
	long_string[1000] = '/';
	CHECK_EQ(fnmatch("*a*a*a*a*a*a*a*a*a*a/*a", long_string, FNM_PATHNAME), 0);
	CHECK_EQ(fnmatch("*a*a*a*a*a*a*a*a*a*a/*b", long_string, FNM_PATHNAME), 1);

	compare_with_model();
	return test_end();
}
