// Measuring strings, one byte per step.
#include <string.h>

extern "C" {

size_t strlen(const char *s)
{
    size_t n = 0;
    while (s[n])
        n++;
    return n;
}

// Examines no byte at or beyond s[max], so s need not be terminated there.
size_t strnlen(const char *s, size_t max)
{
    size_t n = 0;
    while (n < max && s[n])
        n++;
    return n;
}

} // extern "C"
