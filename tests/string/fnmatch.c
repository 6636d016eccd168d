/* fnmatch: the documented cases, the slash and period rules under every
 * flag combination, inputs that a backtracking matcher would never finish
 * (or would overflow the stack on), no read past a pattern's end, and a
 * comparison with a plain recursive reading of the matching rules over a
 * large generated set of patterns and strings under all eight flag sets. */
#include <fnmatch.h>
#include "harness.h"

/* ---- the rules, read literally: one recursive call where a star takes a
 * character, a loop for every other step ---- */

/* After "[": past the closing "]" when the set takes c, else null. */
static const char *model_bracket(const char *p, unsigned char c)
{
	int negated = *p == '!';
	int hit = 0;
	if (negated)
		p++;
	for (;;) {
		unsigned char x = (unsigned char)*p;
		if (x == 0)
			return 0;
		if (x == ']')
			break;
		if (p[1] == '-') {
			if (p[2] == 0)
				return 0;
			hit = x <= c && c <= (unsigned char)p[2];
			p += 3;
		} else {
			hit = x == c;
			p++;
		}
		if (hit) {
			if (negated)
				return 0; /* decided at once */
			break;
		}
	}
	/* a hit still needs the set's closing "]" */
	while (*p != ']') {
		if (*p == 0)
			return 0;
		if (p[1] == '-') {
			if (p[2] == 0)
				return 0;
			p += 3;
		} else {
			p++;
		}
	}
	return hit != negated ? p + 1 : 0;
}

static int model(const char *p, const char *s, int flags, int period)
{
	for (;;) {
		unsigned char c = (unsigned char)*s;
		if ((flags & FNM_PATHNAME) && c == '/') {
			if (*p == '*') {
				p++;
				continue;
			}
			if (*p != '/')
				return 1;
			p++, s++;
			continue;
		}
		if (period && c == '.') {
			if (*p != '.')
				return 1;
			p++, s++;
			continue;
		}
		period = 0;
		if (!(flags & FNM_NOESCAPE) && *p == '\\') {
			if (p[1] == 0 || (unsigned char)p[1] != c)
				return 1;
			p += 2, s++;
			continue;
		}
		if (c == 0) {
			while (*p == '*')
				p++;
			return *p != 0;
		}
		if (*p == '*') {
			if (model(p, s + 1, flags, 0) == 0)
				return 0;
			p++;
			continue;
		}
		if (*p == '[') {
			p = model_bracket(p + 1, c);
			if (!p)
				return 1;
			s++;
			continue;
		}
		if (*p == 0)
			return 1;
		if (*p == '?' || (unsigned char)*p == c) {
			p++, s++;
			continue;
		}
		return 1;
	}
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
	{"[]a]", "a", 0, 1},
	{"[]a]", "]a]", 0, 1},
	{"[]a]", "a]", 0, 1},
	{"[]", "a", 0, 1},
	{"[!]", "a", 0, 0},
	{"[!]x", "ax", 0, 0},
	{"[a-]]", "]", 0, 1},     /* a-] is a range, empty since ] < a */
	{"[Z-a]", "^", 0, 0},     /* a range that holds ] and ^ */
	{"[]-a]", "]", 0, 1},     /* the ] closes the empty set first */
	{"[-a]", "-", 0, 0},
	{"[a-c-e]", "-", 0, 0},   /* a-c, then the members - and e */
	{"[a-c-e]", "d", 0, 1},
	{"[c-a]", "b", 0, 1},
	{"[\\]]", "\\]", 0, 0},   /* a backslash is a member; the first ] closes */
	{"[^a]", "^", 0, 0},
	{"[^a]", "b", 0, 1},
	{"[a", "a", 0, 1},
	{"[a-", "a", 0, 1},
	{"[!a", "b", 0, 1},
	{"\\*", "*", 0, 0},
	{"\\*", "x", 0, 1},
	{"\\*", "\\x", FNM_NOESCAPE, 0},
	{"\\*", "\\", FNM_NOESCAPE, 0},
	{"\\*", "*", FNM_NOESCAPE, 1},
	{"a\\", "a", 0, 1},
	{"a\\", "a\\", FNM_NOESCAPE, 0},
	{"\\\xe9", "\xe9", 0, 0},
	{"[\xe0-\xef]", "\xe9", 0, 0}, /* bytes compare unsigned */
	{"[\x01-\xe0]", "\xe9", 0, 1},
	{"*", "a/b", FNM_PATHNAME, 1},
	{"*/b", "a/b", FNM_PATHNAME, 0},
	{"*/b", "/b", FNM_PATHNAME, 0},
	{"a?b", "a/b", FNM_PATHNAME, 1},
	{"*", "a/b", 0, 0},
	{"*", ".profile", FNM_PERIOD, 1},
	{".*", ".profile", FNM_PERIOD, 0},
	{"?profile", ".profile", FNM_PERIOD, 1},
	{"a*", "a.b", FNM_PERIOD, 0},
	{".*", "..", FNM_PERIOD, 1},
	{"*b*c*d", "abxcxd", 0, 0},
	{"*b*c*d", "abxcxdx", 0, 1},
	{"a*b*/c", "axbyb/c", FNM_PATHNAME, 0},
	{"a*/c*/e", "ab/cd/e", FNM_PATHNAME, 0},
	{"a*/c*/e", "ab/x/cd/e", FNM_PATHNAME, 1},
	{"a*/e", "ab/x/e", 0, 0},
	{"*x", "aaax/x", FNM_PATHNAME, 1},
	{"A", "a", 0, 1}, /* no case folding */
	{"a", "a", 0x7ff8, 0}, /* other bits are ignored */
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
	{"\\.profile", ".profile", "00111111"},
	{"a*", "a.b", "00000000"},
	{".*", "..", "00001111"},
	{"/*", "/.x", "00000101"}, /* a slash matched by the slash rule keeps the period protected */
	{"a/*", "a/.b", "00000000"}, /* only the start of the string is protected */
	{"*", "a/b", "01010101"},
	{"*/b", "a/b", "00000000"},
	{"*/b", "/b", "00000000"},
	{"**/b", "/b", "00000000"},
	{"a?b", "a/b", "01010101"},
	{"a[/]b", "a/b", "01010101"},
	{"a[!x]b", "a/b", "01010101"},
	{"a\\/b", "a/b", "01110111"},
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

static const char pattern_chars[] = "ab./*?[]!-\\";
static const char string_chars[] = "ab./\\-]!*";

static void random_pattern(char *p)
{
	unsigned n = rng(8), i;
	for (i = 0; i < n; i++)
		p[i] = pattern_chars[rng(sizeof pattern_chars - 1)];
	p[n] = 0;
}

/* A string that the pattern often matches: each wildcard stands for a
 * random character or run, every other character for itself; then one
 * character in four strings is changed. */
static void string_for(const char *p, char *s)
{
	unsigned n = 0, k;
	for (; *p && n < 12; p++) {
		if (*p == '*') {
			for (k = rng(3); k && n < 12; k--)
				s[n++] = string_chars[rng(sizeof string_chars - 1)];
		} else if (*p == '[') {
			/* one character, often one the set names */
			const char *close = p + 1;
			while (*close && *close != ']')
				close++;
			s[n++] = close > p + 1 && rng(2) ? p[1 + rng((unsigned)(close - p - 1))]
							 : string_chars[rng(sizeof string_chars - 1)];
			if (*close)
				p = close;
		} else if (*p == '?' || *p == ']') {
			s[n++] = string_chars[rng(sizeof string_chars - 1)];
		} else if (*p != '\\' || rng(2)) {
			s[n++] = *p;
		}
	}
	s[n] = 0;
	if (n && rng(4) == 0)
		s[rng(n)] = string_chars[rng(sizeof string_chars - 1)];
}

/* A row's second label part: the string and the flags ("ab, flags 5"). */
static const char *string_and_flags(char *out, const char *s, int flags)
{
	size_t n = h_len(s);
	h_copy(out, s, n);
	h_copy(out + n, ", flags ", 8);
	out[n + 8] = (char)('0' + flags);
	out[n + 9] = 0;
	return out;
}

static void compare_with_model(void)
{
	char p[16], s[16], detail[32];
	int round, flags, matches = 0, misses = 0;
	for (round = 0; round < 30000; round++) {
		random_pattern(p);
		string_for(p, s);
		for (flags = 0; flags < 8; flags++) {
			int want = model(p, s, flags, flags & FNM_PERIOD);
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
	CHECK(matches > 20000);
	CHECK(misses > 20000);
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
		CHECK_EQ(model(c->pattern, c->string, c->flags, c->flags & FNM_PERIOD), c->expected);
	}
	test_case(0);

	for (i = 0; i < sizeof flag_rows / sizeof flag_rows[0]; i++) {
		const struct flag_row *r = &flag_rows[i];
		for (flags = 0; flags < 8; flags++) {
			int want = r->results[flags] - '0';
			char detail[48];
			test_case2(r->pattern, string_and_flags(detail, r->string, flags));
			CHECK_EQ(fnmatch(r->pattern, r->string, flags), want);
			CHECK_EQ(model(r->pattern, r->string, flags, flags & FNM_PERIOD), want);
		}
	}
	test_case(0);

	/* No read past the pattern's terminator, wherever the pattern ends. */
	{
		static const char *const cut[] = {"[a-", "[a", "[!", "[", "\\", "a*", "[a-]"};
		for (i = 0; i < sizeof cut / sizeof cut[0]; i++) {
			CHECK_EQ(fnmatch(guard_string(cut[i]), guard_string("a"), 0), 1 - (i == 5));
			CHECK_EQ(fnmatch(guard_string(cut[i]), guard_string("-"), 0), 1);
		}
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
