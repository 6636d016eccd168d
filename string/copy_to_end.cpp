// Copies and searches that hand back where they ended rather than where
// they began, so that a caller can chain them without measuring again.
// One byte per step, like the rest of the string routines
// (string/byte_step.h).
#include <string.h>

#include "string/byte_step.h"
#include "string/internal.h"

using namespace byte_step;

extern "C" {

// The terminator's address in dst.
char *stpcpy(char *dst, const char *src)
{
    byte *d = before(dst);
    const byte *s = before(src);
    unsigned c;
    do {
        c = whole(*++s);
        *++d = static_cast<byte>(c);
    } while (c);
    return reinterpret_cast<char *>(d);
}

// As strncpy, zeros filling the rest of the n bytes; the result is the
// first zero written, or dst + n when src filled all of them.
char *stpncpy(char *dst, const char *src, size_t n)
{
    char *end = copy_at_most(dst, src, n);
    memset(end, 0, n - static_cast<size_t>(end - dst));
    return end;
}

// As memcpy, but the result is the byte after the last one copied.
void *mempcpy(void *dst, const void *src, size_t n)
{
    return static_cast<byte *>(memcpy(dst, src, n)) + n;
}

// As strchr, but the terminator's address when c is absent: never null.
char *strchrnul(const char *s, int c)
{
    const byte *p = before(s);
    for (;;) {
        const unsigned b = *++p;
        if (b == static_cast<byte>(c) || !b)
            return const_cast<char *>(reinterpret_cast<const char *>(p));
    }
}

}
