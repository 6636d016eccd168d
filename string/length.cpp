// Measuring strings, one byte per step (string/byte_step.h).
#include <string.h>

#include "string/byte_step.h"

using namespace byte_step;

extern "C" {

size_t strlen(const char *s)
{
    const byte *const first = reinterpret_cast<const byte *>(s);
    const byte *p = first - 1;
    while (*++p)
        ;
    return static_cast<size_t>(p - first);
}

// Examines no byte at or beyond s[max], so s need not be terminated there.
size_t strnlen(const char *s, size_t max)
{
    const byte *const first = reinterpret_cast<const byte *>(s);
    const byte *p = first - 1;
    for (size_t n = max; n; n--)
        if (!*++p)
            return static_cast<size_t>(p - first);
    return max;
}

} // extern "C"
