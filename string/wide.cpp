// Wide and multibyte characters over the one 8-bit character set: a byte
// is a character and its value is the wide character, so conversion is a
// copy that fails only for values above 255.
#include <ctype.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <wctype.h>

namespace {

// A wide character's byte, or -1 (errno EILSEQ) when it has none.
int byte_of(wchar_t c)
{
    // A negative wchar_t turns into a huge unsigned value here, so the one comparison refuses it
    // along with everything above 255.
    if (static_cast<unsigned long>(c) > 255) {
        errno = EILSEQ;
        return -1;
    }
    return static_cast<int>(c);
}

// The position in this table plus one is the wctype_t, so its order must match class_names and the
// numbers passed by the isw functions below. "digit" sits at index 4: wctype returns 5, iswdigit
// passes 5, and byte_class calls class_tests[4]. Zero is left free to mean no class.
constexpr int (*const class_tests[])(int) = {isalnum, isalpha, isblank, iscntrl, isdigit, isgraph,
                                    islower, isprint, ispunct, isspace, isupper, isxdigit};
constexpr const char class_names[][7] = {"alnum", "alpha", "blank", "cntrl", "digit", "graph",
                                         "lower", "print", "punct", "space", "upper", "xdigit"};

// c's class bits through test, for a value that is a byte; 0 otherwise.
int byte_class(wint_t c, wctype_t type) { return c <= 255 && type ? class_tests[type - 1](int(c)) : 0; }

} // namespace

extern "C" {

// The cast keeps a byte held in a negative char usable: -2 becomes 254. Only the value equal to
// EOF cannot be told from end of file.
wint_t btowc(int c) { return c == EOF ? WEOF : static_cast<unsigned char>(c); }

int wctob(wint_t c) { return c <= 255 ? int(c) : EOF; }

int mbsinit(const mbstate_t *) { return 1; }

// With one byte to a character nothing is carried between calls, so the state is ignored and may
// be null. The result is 1 for a character, 0 for NUL, and -2 when n leaves no byte to read.
size_t mbrtowc(wchar_t *wc, const char *s, size_t n, mbstate_t *)
{
    if (!s)
        return 0;
    if (n == 0)
        return static_cast<size_t>(-2);
    // Going through unsigned char keeps the upper half positive where char is signed: byte 0xE9
    // gives 233, not -23.
    const unsigned char c = *s;
    if (wc)
        *wc = c;
    return c != 0;
}

size_t mbrlen(const char *s, size_t n, mbstate_t *state) { return mbrtowc(nullptr, s, n, state); }

int mbtowc(wchar_t *wc, const char *s, size_t n)
{
    if (!s)
        return 0; // no shift states
    // mbtowc has no -2 result, so an empty input is refused before mbrtowc can return one; from
    // there only 0 or 1 comes back.
    if (n == 0) {
        errno = EILSEQ;
        return -1;
    }
    return static_cast<int>(mbrtowc(wc, s, n, nullptr));
}

int mblen(const char *s, size_t n) { return mbtowc(nullptr, s, n); }

size_t wcrtomb(char *s, wchar_t wc, mbstate_t *)
{
    // A null buffer counts as writing NUL, which takes one byte; wc is not looked at.
    if (!s)
        return 1;
    const int b = byte_of(wc);
    if (b < 0)
        return static_cast<size_t>(-1);
    *s = static_cast<char>(b);
    return 1;
}

int wctomb(char *s, wchar_t wc) { return s ? static_cast<int>(wcrtomb(s, wc, nullptr)) : 0; }

// With a null dst this only counts: n is ignored and *src stays put. Otherwise *src ends just past
// the last character converted, or null once the NUL has been stored.
size_t mbsnrtowcs(wchar_t *dst, const char **src, size_t nsrc, size_t n, mbstate_t *)
{
    const unsigned char *s = reinterpret_cast<const unsigned char *>(*src);
    size_t i = 0;
    for (; i < nsrc && (!dst || i < n); i++) {
        if (dst)
            dst[i] = s[i];
        // The NUL is stored but not counted. "ab" with n 3 stores all three, returns 2 and nulls
        // *src; with n 2 it also returns 2, but dst has no terminator and *src points at the NUL.
        if (s[i] == 0) {
            if (dst)
                *src = nullptr;
            return i;
        }
    }
    if (dst)
        *src += i;
    return i;
}

size_t mbsrtowcs(wchar_t *dst, const char **src, size_t n, mbstate_t *state)
{
    return mbsnrtowcs(dst, src, static_cast<size_t>(-1), n, state);
}

// Only this function's own copy of src is moved, so the caller never learns where conversion
// stopped; a result equal to n means no terminator was written.
size_t mbstowcs(wchar_t *dst, const char *src, size_t n) { return mbsrtowcs(dst, &src, n, nullptr); }

size_t wcsnrtombs(char *dst, const wchar_t **src, size_t nsrc, size_t n, mbstate_t *)
{
    const wchar_t *s = *src;
    size_t i = 0;
    for (; i < nsrc && (!dst || i < n); i++) {
        const int b = byte_of(s[i]);
        // On failure *src is left at the character that has no byte, and the bytes before it are
        // already in dst.
        if (b < 0) {
            if (dst)
                *src += i;
            return static_cast<size_t>(-1);
        }
        if (dst)
            dst[i] = static_cast<char>(b);
        if (b == 0) {
            if (dst)
                *src = nullptr;
            return i;
        }
    }
    if (dst)
        *src += i;
    return i;
}

size_t wcsrtombs(char *dst, const wchar_t **src, size_t n, mbstate_t *state)
{
    return wcsnrtombs(dst, src, static_cast<size_t>(-1), n, state);
}

size_t wcstombs(char *dst, const wchar_t *src, size_t n) { return wcsrtombs(dst, &src, n, nullptr); }

int wcwidth(wchar_t c)
{
    if (c == 0)
        return 0;
    return static_cast<unsigned long>(c) > 255 || iscntrl(int(c)) ? -1 : 1;
}

int wcswidth(const wchar_t *s, size_t n)
{
    int width = 0;
    for (; n && *s; s++, n--) {
        const int w = wcwidth(*s);
        if (w < 0)
            return -1;
        width += w;
    }
    return width;
}

size_t wcsnlen(const wchar_t *s, size_t n)
{
    size_t i = 0;
    while (i < n && s[i])
        i++;
    return i;
}

size_t wcslen(const wchar_t *s) { return wcsnlen(s, static_cast<size_t>(-1)); }

int wcsncmp(const wchar_t *a, const wchar_t *b, size_t n)
{
    // Comparing instead of subtracting avoids overflow between distant values. When both strings
    // end together, the last expression gives 0.
    for (; n; a++, b++, n--)
        if (*a != *b || !*a)
            return *a < *b ? -1 : *a > *b;
    return 0;
}

int wcscmp(const wchar_t *a, const wchar_t *b) { return wcsncmp(a, b, static_cast<size_t>(-1)); }

int wcscoll(const wchar_t *a, const wchar_t *b) { return wcscmp(a, b); }

wchar_t *wmemcpy(wchar_t *dst, const wchar_t *src, size_t n)
{
    return static_cast<wchar_t *>(memcpy(dst, src, n * sizeof *dst));
}

wchar_t *wmemmove(wchar_t *dst, const wchar_t *src, size_t n)
{
    return static_cast<wchar_t *>(memmove(dst, src, n * sizeof *dst));
}

wchar_t *wmemset(wchar_t *dst, wchar_t c, size_t n)
{
    for (size_t i = 0; i < n; i++)
        dst[i] = c;
    return dst;
}

wchar_t *wmemchr(const wchar_t *s, wchar_t c, size_t n)
{
    for (; n; s++, n--)
        if (*s == c)
            return const_cast<wchar_t *>(s);
    return nullptr;
}

int wmemcmp(const wchar_t *a, const wchar_t *b, size_t n)
{
    for (; n; a++, b++, n--)
        if (*a != *b)
            return *a < *b ? -1 : 1;
    return 0;
}

wchar_t *wcscpy(wchar_t *dst, const wchar_t *src) { return wmemcpy(dst, src, wcslen(src) + 1); }

wchar_t *wcsncpy(wchar_t *dst, const wchar_t *src, size_t n)
{
    // A source of n or more characters leaves dst unterminated; a shorter one is padded, so "ab"
    // with n 4 gets two zeros.
    const size_t k = wcsnlen(src, n);
    wmemcpy(dst, src, k);
    wmemset(dst + k, 0, n - k);
    return dst;
}

wchar_t *wcscat(wchar_t *dst, const wchar_t *src)
{
    wcscpy(dst + wcslen(dst), src);
    return dst;
}

wchar_t *wcschr(const wchar_t *s, wchar_t c)
{
    // The extra one takes in the terminator, so a search for 0 finds the end of the string.
    return wmemchr(s, c, wcslen(s) + 1);
}

wchar_t *wcsrchr(const wchar_t *s, wchar_t c)
{
    const wchar_t *found = nullptr;
    for (;; s++) {
        // The match is tested before the end, so a search for 0 returns the terminator here too.
        if (*s == c)
            found = s;
        if (!*s)
            return const_cast<wchar_t *>(found);
    }
}

wctype_t wctype(const char *name)
{
    for (wctype_t i = 0; i < sizeof class_names / sizeof *class_names; i++)
        if (!strcmp(name, class_names[i]))
            return i + 1;
    return 0;
}

int iswctype(wint_t c, wctype_t type) { return byte_class(c, type); }

int iswalnum(wint_t c) { return byte_class(c, 1); }
int iswalpha(wint_t c) { return byte_class(c, 2); }
int iswblank(wint_t c) { return byte_class(c, 3); }
int iswcntrl(wint_t c) { return byte_class(c, 4); }
int iswdigit(wint_t c) { return byte_class(c, 5); }
int iswgraph(wint_t c) { return byte_class(c, 6); }
int iswlower(wint_t c) { return byte_class(c, 7); }
int iswprint(wint_t c) { return byte_class(c, 8); }
int iswpunct(wint_t c) { return byte_class(c, 9); }
int iswspace(wint_t c) { return byte_class(c, 10); }
int iswupper(wint_t c) { return byte_class(c, 11); }
int iswxdigit(wint_t c) { return byte_class(c, 12); }

wint_t towlower(wint_t c) { return c <= 255 ? wint_t(tolower(int(c))) : c; }
wint_t towupper(wint_t c) { return c <= 255 ? wint_t(toupper(int(c))) : c; }

wctrans_t wctrans(const char *name)
{
    return !strcmp(name, "tolower") ? 1 : !strcmp(name, "toupper") ? 2 : 0;
}

// Map 0, which wctrans gives for an unknown name, returns c unchanged.
wint_t towctrans(wint_t c, wctrans_t map)
{
    return map == 1 ? towlower(c) : map == 2 ? towupper(c) : c;
}
}
