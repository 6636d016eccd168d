// Collation in the C locale is by byte value: strcoll is strcmp and
// strxfrm a copy.  strverscmp orders the digit runs in names by value.
#include <ctype.h>
#include <string.h>

namespace {

using byte = unsigned char;

// The digits s begins with.
size_t digits_at(const byte *s)
{
    size_t n = 0;
    while (isdigit(s[n]))
        n++;
    return n;
}

} // namespace

extern "C" {

int strcoll(const char *a, const char *b) { return strcmp(a, b); }

size_t strxfrm(char *dst, const char *src, size_t n)
{
    const size_t length = strlen(src);
    if (length < n)
        memcpy(dst, src, length + 1);
    return length;
}

// Where the strings first differ, what the digits before that place
// began decides: inside a run that began with 1 to 9 (or at the start of
// two such runs) the longer run is the greater; inside a run of leading
// zeros the one that has more of them is the smaller (a fraction, the
// more zeros, the smaller); everywhere else, and once a fraction has a
// digit other than 0, the bytes decide.
int strverscmp(const char *a, const char *b)
{
    const byte *x = reinterpret_cast<const byte *>(a), *y = reinterpret_cast<const byte *>(b);
    size_t i = 0;
    while (x[i] == y[i] && x[i])
        i++;
    const int bytes = x[i] - y[i];
    if (!bytes)
        return 0;
    // Where the run of digits before i began, and how it began.
    size_t start = i;
    while (start > 0 && isdigit(x[start - 1]))
        start--;
    const bool dx = isdigit(x[i]), dy = isdigit(y[i]);
    const bool integral = start < i ? x[start] != '0' : dx && dy && x[i] != '0' && y[i] != '0';
    if (integral) {
        const size_t m = digits_at(x + i), n = digits_at(y + i);
        return m != n ? (m < n ? -1 : 1) : bytes;
    }
    bool zeros_only = start < i;
    for (size_t k = start; k < i; k++)
        zeros_only &= x[k] == '0';
    if (!zeros_only || (!dx && !dy))
        return bytes;
    if (dx != dy) // the one whose digits go on is the smaller
        return dx ? -1 : 1;
    return x[i] == '0' || y[i] == '0' ? (x[i] == '0' ? -1 : 1) : bytes;
}
}
