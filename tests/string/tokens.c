/* Splitting into tokens: strsep returns empty tokens, strtok skips them;
 * both overwrite only the delimiter that ends a token.  strtok's cursor is
 * the library's cell strtok_cursor. */
#include "harness.h"
#include <string.h>

extern char *strtok_cursor;

/* Every token of one scan (strsep's, or strtok's when by_strtok), joined
 * by '|', with "(null)" for the end; afterwards the place is null. */
static const char *all_tokens(const char *text, const char *delim, int by_strtok)
{
	static char out[64], buf[32];
	char *p = buf, *tok;
	size_t o = 0, count = 0;
	h_copy(buf, text, h_len(text) + 1);
	do {
		const char *shown;
		if (by_strtok) {
			tok = strtok(p, delim);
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
		int failures = test_failures;
		CHECK_STR(all_tokens(cases[i].text, cases[i].delim, 0), cases[i].sep);
		CHECK_STR(all_tokens(cases[i].text, cases[i].delim, 1), cases[i].tok);
		if (test_failures != failures)
			test_note(cases[i].text);
	}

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
