// The counted memory-block routines.  Each works one byte per step in a
// plain counted loop: no word-at-a-time access, no alignment cases, no
// tables.  A zero count touches no memory.
//
// The library is compiled with -fno-tree-loop-distribute-patterns, so the
// compiler does not turn these loops back into calls of memcpy or memset
// (inside memcpy that would call itself for ever); a host-side test
// disassembles the image to keep it so.
#include <string.h>
#include <strings.h>

#include "string/internal.h"

namespace {
using byte = unsigned char;

const byte *bytes(const void *p) { return static_cast<const byte *>(p); }
byte *bytes(void *p) { return static_cast<byte *>(p); }
} // namespace

extern "C" {

void *memcpy(void *dst, const void *src, size_t n)
{
    byte *d = bytes(dst);
    const byte *s = bytes(src);
    for (size_t i = 0; i < n; i++)
        d[i] = s[i];
    return dst;
}

// Upward when dst lies below src, downward otherwise: either way no byte
// is overwritten before it has been read.
void *memmove(void *dst, const void *src, size_t n)
{
    byte *d = bytes(dst);
    const byte *s = bytes(src);
    if (reinterpret_cast<unsigned long>(d) < reinterpret_cast<unsigned long>(s)) {
        for (size_t i = 0; i < n; i++)
            d[i] = s[i];
    } else {
        for (size_t i = n; i > 0; i--)
            d[i - 1] = s[i - 1];
    }
    return dst;
}

void *memset(void *s, int c, size_t n)
{
    byte *d = bytes(s);
    for (size_t i = 0; i < n; i++)
        d[i] = static_cast<byte>(c);
    return s;
}

void bzero(void *s, size_t n) { memset(s, 0, n); }

int memcmp(const void *a, const void *b, size_t n)
{
    const byte *x = bytes(a), *y = bytes(b);
    for (size_t i = 0; i < n; i++)
        if (x[i] != y[i])
            return x[i] - y[i];
    return 0;
}

void *memchr(const void *s, int c, size_t n)
{
    const byte *p = bytes(s);
    for (size_t i = 0; i < n; i++)
        if (p[i] == static_cast<byte>(c))
            return const_cast<byte *>(p + i);
    return nullptr;
}

void *memrchr(const void *s, int c, size_t n)
{
    const byte *p = bytes(s);
    for (size_t i = n; i > 0; i--)
        if (p[i - 1] == static_cast<byte>(c))
            return const_cast<byte *>(p + i - 1);
    return nullptr;
}

void *memccpy(void *dst, const void *src, int c, size_t n)
{
    byte *d = bytes(dst);
    const byte *s = bytes(src);
    for (size_t i = 0; i < n; i++) {
        d[i] = s[i];
        if (s[i] == static_cast<byte>(c))
            return d + i + 1;
    }
    return nullptr;
}

// No preprocessing and no extra memory.  A start position j is tested by
// the byte after it first, then the rest of the needle, then its first
// byte.  The step after a test looks at the needle's first two bytes c0,
// c1: when they are equal, a miss on h[j+1] means h[j+1] is not c0 either,
// so position j+1 cannot match and is skipped; when they differ, a hit on
// h[j+1] means h[j+1] is not c0, so after a failed tail position j+1 is
// skipped.  No haystack byte at or beyond haystack_length is read.
void *memmem(const void *haystack, size_t haystack_length, const void *needle,
             size_t needle_length)
{
    const byte *h = bytes(haystack), *nd = bytes(needle);
    if (needle_length > haystack_length || needle_length == 0 || haystack_length == 0)
        return nullptr;
    if (needle_length == 1)
        return memchr(h, nd[0], haystack_length);

    const byte c0 = nd[0], c1 = nd[1];
    const size_t miss_step = c0 == c1 ? 2 : 1;
    const size_t fail_step = c0 == c1 ? 1 : 2;
    const size_t last = haystack_length - needle_length;
    for (size_t j = 0; j <= last;) {
        if (h[j + 1] != c1) {
            j += miss_step;
        } else if (memcmp(nd + 2, h + j + 2, needle_length - 2) == 0 && h[j] == c0) {
            return const_cast<byte *>(h + j);
        } else {
            j += fail_step;
        }
    }
    return nullptr;
}

// The sort's element swap: two equal-sized areas that do not overlap.
void mem_exchange(void *a, void *b, size_t n)
{
    byte *x = bytes(a), *y = bytes(b);
    for (size_t i = 0; i < n; i++) {
        const byte t = x[i];
        x[i] = y[i];
        y[i] = t;
    }
}

} // extern "C"
