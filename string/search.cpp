// Searching strings.  The terminator is part of the string for strchr and
// strrchr; a character argument counts by its low 8 bits.
#include <string.h>

#include "string/byte_step.h"
#include "string/internal.h"

using namespace byte_step;

extern "C" {

char *strchr(const char *s, int c)
{
    const byte *p = before(s);
    for (;;) {
        const unsigned b = *++p;
        if (b == static_cast<byte>(c))
            return const_cast<char *>(reinterpret_cast<const char *>(p));
        if (!b)
            return nullptr;
    }
}

char *strrchr(const char *s, int c)
{
    const byte *p = before(s), *last = nullptr;
    for (;;) {
        const unsigned b = *++p;
        if (b == static_cast<byte>(c))
            last = p;
        if (!b)
            return const_cast<char *>(reinterpret_cast<const char *>(last));
    }
}

char *strstr(const char *haystack, const char *needle)
{
    if (*needle == 0)
        return const_cast<char *>(haystack);
    return static_cast<char *>(memmem(haystack, strlen(haystack), needle, strlen(needle)));
}

// A table on the stack, one byte per byte value, marks the bytes of set.
// Its entry for the terminator is the stop value, so the terminator of s
// always ends the run whichever way the set is taken.  The table is
// cleared a word at a time, eight words a step: a call over a short string
// would otherwise spend most of its time clearing.
size_t span_count(const char *s, const char *set, int stop)
{
    unsigned words[64];
    unsigned *w = words - 1;
    for (int k = 64 / 8; k; k--) {
        *++w = 0;
        *++w = 0;
        *++w = 0;
        *++w = 0;
        *++w = 0;
        *++w = 0;
        *++w = 0;
        *++w = 0;
    }
    // The table's address held in a register, so that a look-up is one
    // indexed load rather than an add and a load.
    byte *in_set = reinterpret_cast<byte *>(words);
    __asm__("" : "+r"(in_set));
    for (const byte *b = before(set); *++b;)
        in_set[*b] = 1;
    in_set[0] = static_cast<byte>(stop);
    const byte *const first = reinterpret_cast<const byte *>(s);
    const byte *p = first - 1;
    while (in_set[*++p] != stop)
        ;
    return static_cast<size_t>(p - first);
}

size_t strspn(const char *s, const char *set) { return span_count(s, set, 0); }
size_t strcspn(const char *s, const char *set) { return span_count(s, set, 1); }

char *strpbrk(const char *s, const char *set)
{
    const size_t i = span_count(s, set, 1);
    return s[i] ? const_cast<char *>(s + i) : nullptr;
}

} // extern "C"
