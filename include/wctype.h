/*
 * Wide-character classes over the library's one character set: a wide
 * character is a byte's value, 0 to 255, classed and mapped as ctype.h
 * classes and maps that byte; every larger value is in no class and maps
 * to itself.
 */
#ifndef __TINYRT_WCTYPE_H
#define __TINYRT_WCTYPE_H

#define __TINYRT_NEED_wint_t
#include <tinyrt/types.h>
#include <tinyrt/header.h>

#ifndef WEOF
#define WEOF ((wint_t)-1)
#endif

typedef unsigned long wctype_t;
typedef unsigned long wctrans_t;

__TINYRT_BEGIN

int iswalnum(wint_t c);
int iswalpha(wint_t c);
int iswblank(wint_t c);
int iswcntrl(wint_t c);
int iswdigit(wint_t c);
int iswgraph(wint_t c);
int iswlower(wint_t c);
int iswprint(wint_t c);
int iswpunct(wint_t c);
int iswspace(wint_t c);
int iswupper(wint_t c);
int iswxdigit(wint_t c);
wint_t towlower(wint_t c);
wint_t towupper(wint_t c);
/* The class named "alnum", "alpha", ... "xdigit", or 0 for another name;
   iswctype tests c against it (0 for the class 0). */
wctype_t wctype(const char *name);
int iswctype(wint_t c, wctype_t type);
/* The map named "tolower" or "toupper", or 0; towctrans with map 0 gives
   c unchanged. */
wctrans_t wctrans(const char *name);
wint_t towctrans(wint_t c, wctrans_t map);

__TINYRT_END

#endif
