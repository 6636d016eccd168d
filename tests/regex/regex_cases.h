/* The table of regular-expression cases: patterns and subjects with every
 * offset of the match, and malformed patterns with their codes.
 * tests/regex/regex.c checks them; tests/regex/fixtures/regex_compare.c
 * runs them beside GNU libc. */
#ifndef TEST_STRING_REGEX_CASES_H
#define TEST_STRING_REGEX_CASES_H

#include <regex.h>

#define E REG_EXTENDED
#define I REG_ICASE
#define N REG_NEWLINE

struct match_case {
	int cflags;
	const char *pattern;
	const char *subject;
	int eflags;
	const char *want; /* every offset pair up to re_nsub, or "nomatch" */
};

static const struct match_case matches[] = {
	/* literals, leftmost first, then longest */
	{E, "abc", "xabcy", 0, "(1,4)"},
	{E, "a|ab", "ab", 0, "(0,2)"},
	{E, "b|abc", "abc", 0, "(0,3)"},
	{E, "xy*|xyz", "xyzz", 0, "(0,3)"},
	{E, "(wee|week)(knights|night)", "weeknights", 0, "(0,10)(0,3)(3,10)"},
	{0, "abc", "ab", 0, "nomatch"},
	{E, "ab|ac|[a-c]d", "aaacbd", 0, "(2,4)"},
	{E | I, "xy|zy", "xxZY", 0, "(2,4)"},
	{E, "", "abc", 0, "(0,0)"},
	/* subexpressions: earlier ones first and longest */
	{E, "(a|ab)(c|bcd)(d*)", "abcd", 0, "(0,4)(0,2)(2,3)(3,4)"},
	{E, "(a*)(a*)", "aa", 0, "(0,2)(0,2)(2,2)"},
	{E, "a*(a*)", "aa", 0, "(0,2)(2,2)"},
	{E, "(.*)(.*)", "ab", 0, "(0,2)(0,2)(2,2)"},
	{E, "(a)|b", "b", 0, "(0,1)(-1,-1)"},
	{E, "(a)|(b)", "b", 0, "(0,1)(-1,-1)(0,1)"},
	{E, "x(a|b)*y", "xababy", 0, "(0,6)(4,5)"},
	{E, "(ab|b)c", "abbc", 0, "(2,4)(2,3)"}, /* a start that fails first */
	{E, "(a|b)*", "abab", 0, "(0,4)(3,4)"},
	/* a subexpression inside a repeated one: what it matched in the last
	 * iteration, nothing when it took no part there */
	{E, "((a)|b)*", "ab", 0, "(0,2)(1,2)(-1,-1)"},
	{E, "((a)|(b))*", "aba", 0, "(0,3)(2,3)(2,3)(-1,-1)"},
	{E, "(x(y)?)+", "xyx", 0, "(0,3)(2,3)(-1,-1)"},
	{E, "(((a)|b)*c)*", "acbc", 0, "(0,4)(2,4)(2,3)(-1,-1)"},
	{E, "^([a-z]+)=(.*)$", "key=value", 0, "(0,9)(0,3)(4,9)"},
	/* anchored, a byte deciding each step: a loop taken again where the
	 * match may end */
	{E, "^(xy)*", "xyxyxz", 0, "(0,4)(2,4)"},
	/* empty subexpressions, alternatives and repetitions */
	{E, "()", "x", 0, "(0,0)(0,0)"},
	{E, "(a*)*", "b", 0, "(0,0)(0,0)"},
	{E, "(a*)+", "b", 0, "(0,0)(0,0)"},
	{E, "(a*)*", "aa", 0, "(0,2)(0,2)"},
	{E, "(a*)+b", "aab", 0, "(0,3)(0,2)"},
	{E, "a|", "b", 0, "(0,0)"},
	{E, "(|a)+", "a", 0, "(0,1)(0,1)"},
	{E, "(a|)*b", "aab", 0, "(0,3)(1,2)"},
	{0, "\\(a*\\)*b", "xaab", 0, "(1,4)(1,3)"},
	/* intervals at their bounds */
	{E, "a{2,3}", "aaaa", 0, "(0,3)"},
	{E, "a{2}", "a", 0, "nomatch"},
	{E, "a{0}b", "ab", 0, "(1,2)"},
	{E, "a{0,0}", "a", 0, "(0,0)"},
	{E, "a{,2}", "aaa", 0, "(0,2)"},
	{E, "a{2,}", "aaaaa", 0, "(0,5)"},
	{E, "(ab){1,2}c", "ababc", 0, "(0,5)(2,4)"},
	{E, "(a?){3}a{3}", "aaa", 0, "(0,3)(0,0)"},
	{E, "a{1,255}", "aaa", 0, "(0,3)"},
	{0, "a\\{2\\}", "aaa", 0, "(0,2)"},
	{0, "a\\{1,\\}b", "aaab", 0, "(0,4)"},
	{E, "(a{2}){2}", "aaaaa", 0, "(0,4)(2,4)"},
	/* the first iteration takes the most, also where a match starts
	 * later in the subject */
	{E, "(a*){2}b", "aaab", 0, "(0,4)(3,3)"},
	{E, "(.*){2}b", "xacab", 0, "(0,5)(4,4)"},
	{E, "(a*){2}b", "xaab", 0, "(1,4)(3,3)"},
	{E, "(.{1,2}){2,}", "bbbAc", 0, "(0,5)(4,5)"},
	{E, "(abc|a|bcdef|d|e|f)*", "abcdef", 0, "(0,6)(5,6)"},
	{E, "(a|bcdef|abc|d|e|f)+", "abcdef", 0, "(0,6)(5,6)"},
	{E, "(ab|a|bcd|c|d)*e", "abcde", 0, "(0,5)(3,4)"},
	/* each iteration in turn as long as it can be, even at the price of
	 * more iterations: "x" "abc" "d" "e" "f", not "x" "a" "bcdef" */
	{E, "(x|abc|a|bcdef|d|e|f)*", "xabcdef", 0, "(0,7)(6,7)"},
	{E, "(a|b)(aab|a|b|aa)+(a|b)*", "bbbaaab", 0, "(0,7)(0,1)(6,7)(-1,-1)"},
	/* the same where a back-reference sends the pattern to the search of
	 * every path */
	{0, "\\(x\\|abc\\|a\\|bcdef\\|d\\|e\\|f\\)*\\(z*\\)\\2", "xabcdef", 0, "(0,7)(6,7)(7,7)"},
	{E, "(a|ab|bcd|c|d)*(d*)", "abcdd", 0, "(0,5)(4,5)(5,5)"},
	/* the basic grammar: \( \), a star that is literal, anchors only at
	 * the ends, and \+ \? \| as Linux has them */
	{0, "\\(a\\)\\(b\\)", "ab", 0, "(0,2)(0,1)(1,2)"},
	{0, "a(b)", "a(b)", 0, "(0,4)"},
	{0, "a|b", "a|b", 0, "(0,3)"},
	{0, "a{1}", "a{1}", 0, "(0,4)"},
	{0, "*a", "*a", 0, "(0,2)"},
	{0, "\\(*a\\)", "*a", 0, "(0,2)(0,2)"},
	{0, "^*", "*", 0, "(0,1)"},
	{0, "$a", "x$a", 0, "(1,3)"},
	{0, "a^", "a^", 0, "(0,2)"},
	{0, "a$b", "a$b", 0, "(0,3)"},
	{0, "\\(^a\\)", "a", 0, "(0,1)(0,1)"},
	{0, "x\\(^a\\)", "xa", 0, "nomatch"},
	{0, "a\\+", "baa", 0, "(1,3)"},
	{0, "ba\\?b", "bb", 0, "(0,2)"},
	{0, "a\\|b", "b", 0, "(0,1)"},
	{E, "a\\|b", "a|b", 0, "(0,3)"},
	{E, "a\\.b\\*", "a.b*", 0, "(0,4)"},
	{E, "a)", "a)", 0, "(0,2)"},
	/* anchors, REG_NEWLINE, REG_NOTBOL, REG_NOTEOL */
	{E, "^abc$", "abc", 0, "(0,3)"},
	{E, "^abc$", "x\nabc\ny", 0, "nomatch"},
	{E | N, "^abc$", "x\nabc\ny", 0, "(2,5)"},
	{E, "a.c", "a\nc", 0, "(0,3)"},
	{E | N, "a.c", "a\nc", 0, "nomatch"},
	{E, "[^a]", "\nb", 0, "(0,1)"},
	{E | N, "[^a]", "\nb", 0, "(1,2)"},
	{E | N, "[\n]", "a\n", 0, "(1,2)"},
	{E, "^a", "a", REG_NOTBOL, "nomatch"},
	{E | N, "^a", "a\na", REG_NOTBOL, "(2,3)"},
	{E, "a$", "a", REG_NOTEOL, "nomatch"},
	{E | N, "a$", "a\na", REG_NOTEOL, "(0,1)"},
	{E, "$", "ab", 0, "(2,2)"},
	{E, "^", "ab", REG_NOTBOL, "nomatch"},
	{E, "x^", "x", 0, "nomatch"},
	{E, "a|^b", "cab", 0, "(1,2)"},
	{E, "^b", "ab", 0, "nomatch"},
	{E, "^a*", "ba", 0, "(0,0)"}, /* anchored, but it needs no byte */
	{E, "^a|^b", "cb\nb", 0, "nomatch"},
	{E | N, "^a|^b", "cb\nb", 0, "(3,4)"},
	{E, "(^|x)a", "xa", 0, "(0,2)(0,1)"},
	{E | N, "a$|b", "a\nb", 0, "(0,1)"},
	/* brackets */
	{E, "[]a]+", "x]a]", 0, "(1,4)"},
	{E, "[^]a]", "]ab", 0, "(2,3)"},
	{E, "[a-]+", "x-a-", 0, "(1,4)"},
	{E, "[-a]", "-", 0, "(0,1)"},
	{E, "[--/]+", "a-./", 0, "(1,4)"},
	{E, "[a\\]+", "a\\", 0, "(0,2)"},
	{E, "[[.-.]]", "-", 0, "(0,1)"},
	{E, "[[.a.]-c]+", "xabc", 0, "(1,4)"},
	{E, "[[=a=]b]+", "xab", 0, "(1,3)"},
	{E, "[[:alpha:]]+", "1aZ2", 0, "(1,3)"},
	{E, "[[:digit:]]+", "ab123c", 0, "(2,5)"},
	{E, "[[:alnum:]]+", "-a1-", 0, "(1,3)"},
	{E, "[[:upper:]]+", "aBCd", 0, "(1,3)"},
	{E, "[[:lower:]]+", "AbcD", 0, "(1,3)"},
	{E, "[[:space:]]+", "a \t\n\v\f\rb", 0, "(1,7)"},
	{E, "[[:blank:]]+", "a \t\nb", 0, "(1,3)"},
	{E, "[[:punct:]]+", "a!/@b", 0, "(1,4)"},
	{E, "[[:print:]]+", "\001a \002", 0, "(1,3)"},
	{E, "[[:graph:]]+", " a! ", 0, "(1,3)"},
	{E, "[[:cntrl:]]+", "a\001\177b", 0, "(1,3)"},
	{E, "[[:xdigit:]]+", "xfF9g", 0, "(1,4)"},
	{E, "[^[:digit:][:space:]]+", "1 ab 2", 0, "(2,4)"},
	{E, "[[:alpha:]]", "\311", 0, "(0,1)"}, /* the library's Latin-1 letters */
	{E, "\311", "\351", 0, "nomatch"},
	{E | I, "\311", "\351", 0, "(0,1)"},
	/* REG_ICASE, everywhere */
	{E | I, "AbC", "xaBc", 0, "(1,4)"},
	{E | I, "[a-c]+", "ABCD", 0, "(0,3)"},
	{E | I, "[^a]", "A", 0, "nomatch"},
	{E | I, "[[:upper:]]+", "ab", 0, "(0,2)"},
	{E | I, "(a)\\1", "aA", 0, "(0,2)(0,1)"},
	{I, "\\(ab\\)\\1", "ABab", 0, "(0,4)(0,2)"},
	/* back-references */
	{0, "\\(a*\\)\\1", "aaaa", 0, "(0,4)(0,2)"},
	{0, "\\(a*\\)\\1", "aaa", 0, "(0,2)(0,1)"},
	{E, "(.)\\1", "abcc", 0, "(2,4)(2,3)"},
	{0, "\\(ab*\\)c\\1", "abbcabb", 0, "(0,7)(0,3)"},
	{E, "(a|b)*\\1", "abb", 0, "(0,3)(1,2)"},
	{E, "((a)|b)+\\2", "aba", 0, "nomatch"},
	{E, "((a)|b)+\\2", "baa", 0, "(0,3)(1,2)(1,2)"},
	{E, "(a*)b\\1c", "aabaac", 0, "(0,6)(0,2)"},
	{E, "(.*)\\1", "abab", 0, "(0,4)(0,2)"},
	{E, "()\\1", "x", 0, "(0,0)(0,0)"},
	{E | N, "^(.)\\1$", "ab\ncc", 0, "(3,5)(3,4)"},
	{0, "\\(a\\)\\(b\\)\\(c\\)\\(d\\)\\(e\\)\\(f\\)\\(g\\)\\(h\\)\\(i\\)\\9", "abcdefghii", 0,
	 "(0,10)(0,1)(1,2)(2,3)(3,4)(4,5)(5,6)(6,7)(7,8)(8,9)"},
};

struct error_case {
	int cflags;
	const char *pattern;
	int want;
};

static const struct error_case errors[] = {
	{E, "(a", REG_EPAREN},
	{E, "a(b|c", REG_EPAREN},
	{0, "\\(a", REG_EPAREN},
	{0, "a\\)", REG_EPAREN},
	{E, "[a", REG_EBRACK},
	{E, "[]", REG_EBRACK},
	{E, "[^", REG_EBRACK},
	{E, "[[:alpha:]", REG_EBRACK},
	{E, "[[:alpha", REG_EBRACK},
	{E, "[[.a", REG_EBRACK},
	{E, "a{1", REG_EBRACE},
	{E, "a{1,", REG_EBRACE},
	{E, "a{x", REG_EBRACE},
	{0, "a\\{1", REG_EBRACE},
	{0, "a\\{1\\", REG_EBRACE},
	{E, "a\\", REG_EESCAPE},
	{0, "\\", REG_EESCAPE},
	{E, "a{2,1}", REG_BADBR},
	{E, "a{x}", REG_BADBR},
	{E, "a{}", REG_BADBR},
	{E, "a{1,x}", REG_BADBR},
	{E, "a{256}", REG_BADBR},
	{E, "a{1,256}", REG_BADBR},
	{0, "a\\{3,2\\}", REG_BADBR},
	{E, "*a", REG_BADRPT},
	{E, "+a", REG_BADRPT},
	{E, "?a", REG_BADRPT},
	{E, "{1}a", REG_BADRPT},
	{E, "a|*b", REG_BADRPT},
	{E, "(*a)", REG_BADRPT},
	{E, "^*", REG_BADRPT},
	{E, "a$+", REG_BADRPT},
	{0, "a**", REG_BADRPT},
	{0, "a*\\{2\\}", REG_BADRPT},
	{0, "\\{1\\}a", REG_BADRPT},
	{E, "(a)\\2", REG_ESUBREG},
	{E, "\\1(a)", REG_ESUBREG},
	{0, "\\(a\\1\\)", REG_ESUBREG},
	{E, "(a)|\\1", REG_ESUBREG},
	{E, "[[:foo:]]", REG_ECTYPE},
	{E, "[[:ALPHA:]]", REG_ECTYPE},
	{E, "[b-a]", REG_ERANGE},
	{E, "[a-[:alpha:]]", REG_ERANGE},
	{E, "[[:alpha:]-z]", REG_ERANGE},
	{E, "[[.ab.]]", REG_ECOLLATE},
	{E, "[[=ab=]]", REG_ECOLLATE},
	{E, "(a{255}){255}", REG_ESPACE},
	{E, "((a{100}){100}){100}", REG_ESPACE},
};

#endif
