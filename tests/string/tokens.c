/* Splitting into tokens: strsep returns empty tokens, strtok and strtok_r
 * skip them; all overwrite only the delimiter that ends a token.  strtok's
 * cursor is the library's cell strtok_cursor; strtok_r keeps its own, so
 * two scans interleave. */
#include "harness.h"
#include <string.h>

extern char *strtok_cursor;

enum { by_strsep, by_strtok, by_strtok_r };

/* Every token of one scan, joined by '|', with "(null)" for the end;
 * afterwards the place is null. */
static const char *all_tokens(const char *text, const char *delim, int by)
{
	static char out[64], buf[32];
	char *p = buf, *tok, *cursor = (char *)1;
	size_t o = 0, count = 0;
	h_copy(buf, text, h_len(text) + 1);
	do {
		const char *shown;
		if (by == by_strtok) {
			tok = strtok(p, delim);
			p = 0;
		} else if (by == by_strtok_r) {
			tok = strtok_r(p, delim, &cursor);
			p = 0;
		} else {
			tok = strsep(&p, delim);
		}
		shown = tok ? tok : "(null)";
		if (count++)
			out[o++] = '|';
		h_copy(out + o, shown, h_len(shown));
		o += h_len(shown);
	} while (tok && count < 8);
	out[o] = 0;
	CHECK(p == 0);
	CHECK(strtok_cursor == 0);
	CHECK(cursor == (by == by_strtok_r ? 0 : (char *)1));
	return out;
}

static const struct {
	const char *text, *delim, *sep, *tok;
} cases[] = {
	{"a,,b", ",", "a||b|(null)", "a|b|(null)"},
	{",,,", ",", "||||(null)", "(null)"},
	{"a,", ",", "a||(null)", "a|(null)"},
	{",a", ",", "|a|(null)", "a|(null)"},
	{"", ",", "|(null)", "(null)"},
	{"abc", ",", "abc|(null)", "abc|(null)"},
	{"abc", "", "abc|(null)", "abc|(null)"},
	{"a b\tc  d", " \t", "a|b|c||d|(null)", "a|b|c|d|(null)"},
	{"x\377y\200z", "\200\377", "x|y|z|(null)", "x|y|z|(null)"},
};

int main(void)
{
	size_t i;
	char buf[16], *p, *tok;

	/* Before any string was given. */
	CHECK(strtok(0, ",") == 0);

	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		test_case(cases[i].text);
		CHECK_STR(all_tokens(cases[i].text, cases[i].delim, by_strsep), cases[i].sep);
		CHECK_STR(all_tokens(cases[i].text, cases[i].delim, by_strtok), cases[i].tok);
		CHECK_STR(all_tokens(cases[i].text, cases[i].delim, by_strtok_r), cases[i].tok);
	}
	test_case(0);

	/* strsep with *sp null returns null and leaves it so. */
	p = 0;
	CHECK(strsep(&p, ",") == 0);
	CHECK(p == 0);

	/* Only the delimiter that ends a token is overwritten; the cursor
	 * stands just after it. */
	h_copy(buf, "a,,b;c", 7);
	tok = strtok(buf, ",");
	CHECK(tok == buf);
	CHECK_MEM(buf, "a\0,b;c", 7);
	CHECK(strtok_cursor == buf + 2);
	/* The delimiters may change from call to call. */
	tok = strtok(0, ";");
	CHECK(tok == buf + 2);
	CHECK_STR(tok, ",b");
	CHECK(strtok_cursor == buf + 5);
	tok = strtok(0, ";");
	CHECK_STR(tok, "c");
	CHECK(strtok_cursor == 0);
	CHECK(strtok(0, ";") == 0);
	CHECK(strtok(0, ";") == 0);

	/* A new string abandons the scan under way. */
	h_copy(buf, "a b c", 6);
	CHECK_STR(strtok(buf, " "), "a");
	{
		char other[8];
		h_copy(other, "x-y", 4);
		CHECK_STR(strtok(other, "-"), "x");
		CHECK_STR(strtok(0, "-"), "y");
		CHECK(strtok(0, "-") == 0);
	}

	/* strtok_r scans interleave, and leave strtok's cursor alone. */
	{
		char outer[16], inner[16], *at_outer, *at_inner;
		h_copy(outer, "a=1;b=2", 8);
		strtok_cursor = (char *)1;
		CHECK_STR(strtok_r(outer, ";", &at_outer), "a=1");
		h_copy(inner, "a=1", 4);
		CHECK_STR(strtok_r(inner, "=", &at_inner), "a");
		CHECK_STR(strtok_r(0, "=", &at_inner), "1");
		CHECK_STR(strtok_r(0, ";", &at_outer), "b=2");
		CHECK(strtok_r(0, "=", &at_inner) == 0);
		CHECK(strtok_r(0, ";", &at_outer) == 0);
		CHECK(strtok_cursor == (char *)1);
		strtok_cursor = 0;
	}

	/* Scans of a guarded string read nothing past its terminator. */
	{
		char *g = guard_string("k1=v1;k2");
		char *q = g;
		CHECK_STR(strsep(&q, "=;"), "k1");
		CHECK_STR(strsep(&q, "=;"), "v1");
		CHECK_STR(strsep(&q, "=;"), "k2");
		CHECK(q == 0);
		g = guard_string(";;x;;");
		CHECK_STR(strtok(g, ";"), "x");
		CHECK(strtok(0, ";") == 0);
	}
	return test_end();
}
