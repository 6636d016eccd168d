// Searching strings.  The terminator is part of the string for strchr and
// strrchr; a character argument counts by its low 8 bits.
#include <string.h>

#include "string/internal.h"

namespace {
using byte = unsigned char;
}

extern "C" {

char *strchr(const char *s, int c)
{
    const byte ch = static_cast<byte>(c);
    for (;; s++) {
        if (static_cast<byte>(*s) == ch)
            return const_cast<char *>(s);
        if (*s == 0)
            return nullptr;
    }
}

char *strrchr(const char *s, int c)
{
    const byte ch = static_cast<byte>(c);
    const char *last = nullptr;
    for (;; s++) {
        if (static_cast<byte>(*s) == ch)
            last = s;
        if (*s == 0)
            return const_cast<char *>(last);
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
// always ends the run whichever way the set is taken.
size_t span_count(const char *s, const char *set, int stop)
{
    byte in_set[256];
    memset(in_set, 0, sizeof in_set);
    for (; *set; set++)
        in_set[static_cast<byte>(*set)] = 1;
    in_set[0] = static_cast<byte>(stop);
    size_t i = 0;
    while (in_set[static_cast<byte>(s[i])] != stop)
        i++;
    return i;
}

size_t strspn(const char *s, const char *set) { return span_count(s, set, 0); }
size_t strcspn(const char *s, const char *set) { return span_count(s, set, 1); }

char *strpbrk(const char *s, const char *set)
{
    const size_t i = span_count(s, set, 1);
    return s[i] ? const_cast<char *>(s + i) : nullptr;
}

} // extern "C"
