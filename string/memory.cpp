// The counted memory-block routines.  Each works one byte per step in a
// plain counted loop: no word-at-a-time access, no alignment cases, no
// tables.  A zero count touches no memory.  The step is the processor's
// own: see string/byte_step.h.
//
// The library is compiled with -fno-tree-loop-distribute-patterns, so the
// compiler does not turn these loops back into calls of memcpy or memset
// (inside memcpy that would call itself for ever); a host-side test
// disassembles the image to keep it so.
#include <string.h>
#include <strings.h>

#include "string/byte_step.h"
#include "string/internal.h"

using namespace byte_step;

extern "C" {

void *memcpy(void *dst, const void *src, size_t n)
{
    byte *d = before(dst);
    const byte *s = before(src);
    if (n)
        do
            *++d = *++s;
        while (--n);
    return dst;
}

// Upward, as memcpy copies, when dst lies below src; downward otherwise:
// either way no byte is overwritten before it has been read.
void *memmove(void *dst, const void *src, size_t n)
{
    if (reinterpret_cast<unsigned long>(dst) < reinterpret_cast<unsigned long>(src))
        return memcpy(dst, src, n);
    byte *d = past(dst, n);
    const byte *s = past(src, n);
    if (n)
        do
            *--d = *--s;
        while (--n);
    return dst;
}

void *memset(void *s, int c, size_t n)
{
    byte *d = before(s);
    if (n)
        do
            *++d = static_cast<byte>(c);
        while (--n);
    return s;
}

void bzero(void *s, size_t n) { memset(s, 0, n); }

int memcmp(const void *a, const void *b, size_t n)
{
    const byte *x = before(a), *y = before(b);
    if (n)
        do {
            const int p = *++x, q = *++y;
            if (p != q)
                return p - q;
        } while (--n);
    return 0;
}

void *memchr(const void *s, int c, size_t n)
{
    const byte *p = before(s);
    if (n)
        do
            if (*++p == static_cast<byte>(c))
                return const_cast<byte *>(p);
        while (--n);
    return nullptr;
}

void *memrchr(const void *s, int c, size_t n)
{
    const byte *p = past(s, n);
    if (n)
        do
            if (*--p == static_cast<byte>(c))
                return const_cast<byte *>(p);
        while (--n);
    return nullptr;
}

void *memccpy(void *dst, const void *src, int c, size_t n)
{
    byte *d = before(dst);
    const byte *s = before(src);
    if (n)
        do {
            // The byte is stored on each path, so that the loop's store
            // stays an update-form one.
            const unsigned b = whole(*++s);
            if (b == static_cast<byte>(c)) {
                *++d = static_cast<byte>(b);
                return d + 1;
            }
            *++d = static_cast<byte>(b);
        } while (--n);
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
    const byte *h = static_cast<const byte *>(haystack), *nd = static_cast<const byte *>(needle);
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
    byte *x = before(a), *y = before(b);
    if (n)
        do {
            const byte t = *++x;
            *x = *++y;
            *y = t;
        } while (--n);
}

} // extern "C"
