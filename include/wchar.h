/*
 * Wide and multibyte characters over the library's one 8-bit character
 * set: every character is one byte, and a wide character is that byte's
 * value, 0 to 255.  A wide character above 255 has no byte: converting it
 * fails with EILSEQ.  There is no shift state, so an mbstate_t is never
 * read.  No wide-character streams or formatting.
 */
#ifndef __TINYRT_WCHAR_H
#define __TINYRT_WCHAR_H

#define __TINYRT_NEED_NULL
#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_wchar_t
#define __TINYRT_NEED_wint_t
#include <tinyrt/types.h>
#include <tinyrt/header.h>

#ifndef WEOF
#define WEOF ((wint_t)-1)
#endif
#ifndef WCHAR_MIN
#define WCHAR_MIN __WCHAR_MIN__
#define WCHAR_MAX __WCHAR_MAX__
#endif

typedef struct {
    unsigned __unused_state;
} mbstate_t;

__TINYRT_BEGIN

/* One byte to its wide character and back: WEOF for EOF, EOF for a wide
   character above 255. */
wint_t btowc(int c);
int wctob(wint_t c);
/* Always 1: there is no shift state. */
int mbsinit(const mbstate_t *state);
/* The character that s begins with into *wc (when wc is not null): 1, or
   0 for the terminator, or (size_t)-2 when n is 0.  A null s asks for
   the initial state: 0. */
size_t mbrtowc(wchar_t *wc, const char *s, size_t n, mbstate_t *state);
size_t mbrlen(const char *s, size_t n, mbstate_t *state);
/* wc's byte into s: 1, or (size_t)-1 with EILSEQ above 255.  A null s
   gives 1. */
size_t wcrtomb(char *s, wchar_t wc, mbstate_t *state);
/* Strings of them: at most n characters stored (in dst, when not null);
   the count stored without the terminator, or (size_t)-1 with EILSEQ.
   *src becomes null after the terminator was stored, else it points
   after the last character converted; with dst null it is not changed
   and the whole length is counted.  The mbsn and wcsn forms read at most
   nsrc characters of *src. */
size_t mbsrtowcs(wchar_t *dst, const char **src, size_t n, mbstate_t *state);
size_t wcsrtombs(char *dst, const wchar_t **src, size_t n, mbstate_t *state);
size_t mbsnrtowcs(wchar_t *dst, const char **src, size_t nsrc, size_t n, mbstate_t *state);
size_t wcsnrtombs(char *dst, const wchar_t **src, size_t nsrc, size_t n, mbstate_t *state);

/* The columns a character takes: 1 for a printing one, 0 for L'\0', -1
   for a control character or a value above 255; wcswidth adds them up
   over at most n characters, -1 when one of them is -1. */
int wcwidth(wchar_t c);
int wcswidth(const wchar_t *s, size_t n);

/* The string routines, one wide character at a time. */
size_t wcslen(const wchar_t *s);
size_t wcsnlen(const wchar_t *s, size_t n);
int wcscmp(const wchar_t *a, const wchar_t *b);
int wcsncmp(const wchar_t *a, const wchar_t *b, size_t n);
/* wcscmp: the C locale collates by value. */
int wcscoll(const wchar_t *a, const wchar_t *b);
wchar_t *wcscpy(wchar_t *dst, const wchar_t *src);
wchar_t *wcsncpy(wchar_t *dst, const wchar_t *src, size_t n);
wchar_t *wcscat(wchar_t *dst, const wchar_t *src);
wchar_t *wcschr(const wchar_t *s, wchar_t c);
wchar_t *wcsrchr(const wchar_t *s, wchar_t c);
wchar_t *wcsdup(const wchar_t *s);
wchar_t *wmemcpy(wchar_t *dst, const wchar_t *src, size_t n);
wchar_t *wmemmove(wchar_t *dst, const wchar_t *src, size_t n);
wchar_t *wmemset(wchar_t *dst, wchar_t c, size_t n);
wchar_t *wmemchr(const wchar_t *s, wchar_t c, size_t n);
int wmemcmp(const wchar_t *a, const wchar_t *b, size_t n);

__TINYRT_END

#endif
