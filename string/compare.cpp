// Comparing strings.  The result is the difference of the first pair of
// bytes that differ, each taken as 0 to 255, first minus second; the walk
// stops there or at the first string's terminator.
#include <string.h>
#include <strings.h>

#include "string/char_class.h"

namespace {
using byte = unsigned char;

enum class letter_case : bool { exact, folded };

// One walk over at most n positions for the four comparisons.
int compare(const char *a, const char *b, size_t n, letter_case how)
{
    for (size_t i = 0; i < n; i++) {
        int x = static_cast<byte>(a[i]), y = static_cast<byte>(b[i]);
        if (how == letter_case::folded) {
            x = fold_upper(x);
            y = fold_upper(y);
        }
        if (x != y)
            return x - y;
        if (a[i] == 0)
            return 0;
    }
    return 0;
}

constexpr size_t unbounded = static_cast<size_t>(-1);
} // namespace

extern "C" {

int strcmp(const char *a, const char *b) { return compare(a, b, unbounded, letter_case::exact); }
int strncmp(const char *a, const char *b, size_t n) { return compare(a, b, n, letter_case::exact); }

// Folding goes towards upper case, so the bytes between 'Z' and 'a' ('[',
// '\\', ']', '^', '_', '`') order above every letter.
int strcasecmp(const char *a, const char *b) { return compare(a, b, unbounded, letter_case::folded); }
int strncasecmp(const char *a, const char *b, size_t n) { return compare(a, b, n, letter_case::folded); }

} // extern "C"
