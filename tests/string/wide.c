/* Wide and multibyte characters over the one 8-bit set: each byte value
 * converts to the same wide value and back, a value above 255 fails with
 * EILSEQ, the string conversions stop and report as they should, and the
 * classes, maps and widths agree with ctype.h byte for byte. */
#include "harness.h"
#include <ctype.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <wctype.h>

/* Takes all 256 byte values through each single-character conversion and back, then tries the
   null, empty and out-of-range arguments. The one zeroed state serves every restartable call in
   the loop, so no conversion may leave it part-way through a character. */
static void characters(void)
{
	mbstate_t st;
	memset(&st, 0, sizeof st);
	CHECK(mbsinit(&st));
	CHECK(mbsinit(NULL));
	CHECK_EQ(MB_CUR_MAX, 1);
	CHECK_EQ(MB_LEN_MAX, 1);
	for (int c = 0; c < 256; c++) {
		/* Where char is signed, byte 0xe9 is held here as -23. The wide value must still be 233,
		   so a conversion has to go through unsigned char. */
		char b = (char)c, out = 0;
		wchar_t w = -1;
		/* A converted null character returns 0 instead of its length 1, yet w must still be
		   stored, which its start value of -1 makes visible. */
		CHECK_EQ(mbrtowc(&w, &b, 1, &st), c != 0);
		CHECK_EQ(w, c);
		CHECK_EQ(mbtowc(&w, &b, 1), c != 0);
		CHECK_EQ(mblen(&b, 4), c != 0);
		CHECK_EQ(wcrtomb(&out, w, &st), 1);
		CHECK_EQ((unsigned char)out, c);
		CHECK_EQ(wctomb(&out, w), 1);
		CHECK_EQ(btowc(c), (wint_t)c);
		CHECK_EQ(wctob((wint_t)c), c);
	}
	CHECK_EQ(btowc(EOF), WEOF);
	CHECK_EQ(wctob(256), EOF);
	/* With no bytes to look at, the character is incomplete, hence -2. A null source instead asks
	   for the initial state and returns 0, whatever the count. */
	CHECK_EQ(mbrtowc(NULL, "a", 0, NULL), (size_t)-2);
	CHECK_EQ(mbrtowc(NULL, NULL, 5, NULL), 0);
	CHECK_EQ(mbrlen("xy", 2, NULL), 1);
	CHECK_EQ(mbtowc(NULL, NULL, 0), 0); /* no shift states */
	CHECK_EQ(wctomb(NULL, L'a'), 0);
	/* With a null destination the wide character is ignored, so 300 gives 1 and not EILSEQ. */
	CHECK_EQ(wcrtomb(NULL, 300, NULL), 1);
	static const wchar_t too_big[] = {256, 0x20ac, -1};
	for (size_t i = 0; i < 3; i++) {
		/* The 'x' must survive both calls: a failed conversion stores nothing. */
		char out = 'x';
		errno = 0;
		CHECK_EQ(wcrtomb(&out, too_big[i], NULL), (size_t)-1);
		CHECK_ERRNO(EILSEQ);
		CHECK_EQ(out, 'x');
		errno = 0;
		CHECK_EQ(wctomb(&out, too_big[i]), -1);
		CHECK_ERRNO(EILSEQ);
	}
}

static void strings(void)
{
	wchar_t w[8];
	char b[8];
	/* A null destination only counts, so the limit of 0 does not matter. */
	CHECK_EQ(mbstowcs(NULL, "h\xe9llo", 0), 5);
	wmemset(w, L'#', 8);
	CHECK_EQ(mbstowcs(w, "h\xe9llo", 8), 5);
	CHECK_EQ(w[1], 0xe9);
	CHECK_EQ(w[5], 0);
	wmemset(w, L'#', 8);
	CHECK_EQ(mbstowcs(w, "h\xe9llo", 3), 3); /* no room for the terminator */
	CHECK_EQ(w[3], L'#');
	const char *src = "abc";
	/* The source pointer tells how the conversion ended: null after the terminator, at the first
	   unconverted byte when the room ran out, and unmoved when only counting. */
	CHECK_EQ(mbsrtowcs(w, &src, 8, NULL), 3);
	CHECK(src == NULL);
	src = "abc";
	CHECK_EQ(mbsrtowcs(w, &src, 2, NULL), 2);
	CHECK_STR(src, "c");
	src = "abc";
	CHECK_EQ(mbsrtowcs(NULL, &src, 0, NULL), 3);
	CHECK_STR(src, "abc");
	src = "abcdef";
	/* Here 2 limits the bytes read and 8 the wide characters stored, so the scan stops after "ab". */
	CHECK_EQ(mbsnrtowcs(w, &src, 2, 8, NULL), 2);
	CHECK_STR(src, "cdef");

	static const wchar_t hello[] = {'h', 0xe9, 'l', 'l', 'o', 0};
	memset(b, '#', 8);
	CHECK_EQ(wcstombs(b, hello, 8), 5);
	CHECK_STR(b, "h\xe9llo");
	CHECK_EQ(wcstombs(NULL, hello, 0), 5);
	const wchar_t *ws = hello;
	CHECK_EQ(wcsrtombs(b, &ws, 2, NULL), 2);
	CHECK(ws == hello + 2);
	static const wchar_t bad[] = {'a', 0x20ac, 'b', 0};
	ws = bad;
	errno = 0;
	CHECK_EQ(wcsrtombs(b, &ws, 8, NULL), (size_t)-1);
	CHECK_ERRNO(EILSEQ);
	CHECK(ws == bad + 1);
	errno = 0;
	/* Counting converts too, so the bad character fails even with nowhere to store. */
	CHECK_EQ(wcstombs(NULL, bad, 0), (size_t)-1);
	CHECK_ERRNO(EILSEQ);
	ws = hello;
	CHECK_EQ(wcsnrtombs(b, &ws, 3, 8, NULL), 3);
	CHECK(ws == hello + 3);

	/* The string routines. */
	wchar_t s[16];
	CHECK_EQ(wcslen(hello), 5);
	CHECK_EQ(wcsnlen(hello, 3), 3);
	CHECK(wcscpy(s, hello) == s);
	CHECK_EQ(wcscmp(s, hello), 0);
	wcscat(s, L"!");
	CHECK_EQ(wcslen(s), 6);
	CHECK(wcscmp(L"a", L"b") < 0 && wcscmp(L"b", L"a") > 0 && wcscmp(L"ab", L"a") > 0);
	CHECK(wcsncmp(L"abc", L"abd", 2) == 0 && wcsncmp(L"abc", L"abd", 3) < 0);
	CHECK(wcscoll(L"a", L"b") < 0);
	static const wchar_t big[] = {0x7fffffff, 0}, small[] = {1, 0};
	CHECK(wcscmp(big, small) > 0);
	CHECK(wcschr(s, 'l') == s + 2);
	CHECK(wcsrchr(s, 'l') == s + 3);
	CHECK(wcschr(s, 0) == s + 6);
	CHECK(wcschr(s, 'z') == NULL);
	/* Pads with nulls up to 5, so s[4], which held 'o', becomes 0. */
	wcsncpy(s, L"ab", 5);
	CHECK(s[1] == 'b' && s[2] == 0 && s[4] == 0);
	wchar_t *d = wcsdup(hello);
	CHECK(d && wcscmp(d, hello) == 0);
	free(d);
	CHECK(wmemchr(hello, 'l', 5) == hello + 2);
	CHECK(wmemcmp(hello, L"h", 1) == 0 && wmemcmp(L"a", L"b", 1) < 0);
	/* Source and destination overlap by two elements. */
	wmemmove(s, s + 1, 3);
	CHECK_EQ(s[0], 'b');
}

/* The three arrays run in the same order, so index k picks one class by name, by byte function and
   by wide function. */
static void classes(void)
{
	static const char *const names[] = {"alnum", "alpha", "blank", "cntrl", "digit", "graph",
					    "lower", "print", "punct", "space", "upper", "xdigit"};
	static int (*const by_byte[])(int) = {isalnum, isalpha, isblank, iscntrl, isdigit, isgraph,
					     islower, isprint, ispunct, isspace, isupper, isxdigit};
	static int (*const by_wide[])(wint_t) = {iswalnum, iswalpha, iswblank, iswcntrl,
						iswdigit, iswgraph, iswlower, iswprint,
						iswpunct, iswspace, iswupper, iswxdigit};
	for (int k = 0; k < 12; k++) {
		wctype_t t = wctype(names[k]);
		test_case(names[k]);
		CHECK(t != 0);
		for (wint_t c = 0; c < 256; c++) {
			/* The classifiers promise only zero or nonzero, so both sides are reduced by ! before
			   comparing. */
			CHECK_EQ(!by_wide[k](c), !by_byte[k]((int)c));
			CHECK_EQ(!iswctype(c, t), !by_byte[k]((int)c));
		}
		CHECK_EQ(by_wide[k](256), 0);
		CHECK_EQ(by_wide[k](WEOF), 0);
		/* 0x10041 cut to 8 or 16 bits would be 'A' and pass as a letter. */
		CHECK_EQ(iswctype(0x41 + 0x10000, t), 0);
	}
	test_case(0);
	CHECK_EQ(wctype("bogus"), 0);
	CHECK_EQ(iswctype('a', 0), 0);
	for (wint_t c = 0; c < 256; c++) {
		CHECK_EQ(towupper(c), (wint_t)toupper((int)c));
		CHECK_EQ(towlower(c), (wint_t)tolower((int)c));
		CHECK_EQ(wcwidth((wchar_t)c), c == 0 ? 0 : iscntrl((int)c) ? -1 : 1);
	}
	CHECK_EQ(towupper(0xe9), 0xc9);
	CHECK_EQ(towupper(0x20ac), 0x20ac);
	CHECK_EQ(towctrans('a', wctrans("toupper")), 'A');
	CHECK_EQ(towctrans('A', wctrans("tolower")), 'a');
	CHECK_EQ(wctrans("rot13"), 0);
	CHECK_EQ(towctrans('a', 0), 'a');
	CHECK_EQ(wcwidth(0x4e00), -1);
	CHECK_EQ(wcswidth(L"abc", 10), 3);
	/* The limit counts wide characters, so 2 stops after "ab"; below, one unprintable tab makes
	   the whole width -1. */
	CHECK_EQ(wcswidth(L"abc", 2), 2);
	CHECK_EQ(wcswidth(L"a\tb", 10), -1);
}

int main(void)
{
	characters();
	strings();
	classes();
	return test_end();
}
