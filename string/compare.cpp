// Comparing strings.  The result is the difference of the first pair of
// bytes that differ, each taken as 0 to 255, first minus second; the walk
// stops there or at the first string's terminator.  One byte per step
// (string/byte_step.h).
#include <string.h>
#include <strings.h>

#include "string/byte_step.h"
#include "string/char_class.h"

using namespace byte_step;

namespace {
// The case-folded walk over at most n positions, for both folded
// comparisons.
int compare_folded(const char *a, const char *b, size_t n)
{
    const byte *x = before(a), *y = before(b);
    for (; n; n--) {
        const int p = *++x, q = *++y;
        const int d = fold_upper(p) - fold_upper(q);
        if (d || !p)
            return d;
    }
    return 0;
}
} // namespace

extern "C" {

int strcmp(const char *a, const char *b)
{
    const byte *x = before(a), *y = before(b);
    for (;;) {
        const int p = *++x, q = *++y;
        if (p != q)
            return p - q;
        if (!p)
            return 0;
    }
}

int strncmp(const char *a, const char *b, size_t n)
{
    const byte *x = before(a), *y = before(b);
    if (n)
        do {
            const int p = *++x, q = *++y;
            if (p != q)
                return p - q;
            if (!p)
                break;
        } while (--n);
    return 0;
}

// Folding goes towards upper case, so the bytes between 'Z' and 'a' ('[',
// '\\', ']', '^', '_', '`') order above every letter.
int strcasecmp(const char *a, const char *b) { return compare_folded(a, b, static_cast<size_t>(-1)); }
int strncasecmp(const char *a, const char *b, size_t n) { return compare_folded(a, b, n); }

} // extern "C"

extern "C" char *strcasestr(const char *haystack, const char *needle)
{
    const size_t n = strlen(needle);
    for (; *haystack; haystack++)
        if (compare_folded(haystack, needle, n) == 0)
            return const_cast<char *>(haystack);
    return n ? nullptr : const_cast<char *>(haystack);
}
