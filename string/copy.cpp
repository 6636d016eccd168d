// Copying and appending strings, one byte per step (string/byte_step.h).
#include <string.h>

#include "string/byte_step.h"
#include "string/internal.h"

using namespace byte_step;

extern "C" {

char *copy_at_most(char *dst, const char *src, size_t n)
{
    byte *d = before(dst);
    const byte *s = before(src);
    if (n)
        do {
            const unsigned c = whole(*++s);
            if (!c)
                return reinterpret_cast<char *>(d + 1);
            *++d = static_cast<byte>(c);
        } while (--n);
    return reinterpret_cast<char *>(d + 1);
}

char *strcpy(char *dst, const char *src)
{
    byte *d = before(dst);
    const byte *s = before(src);
    unsigned c;
    do {
        c = whole(*++s);
        *++d = static_cast<byte>(c);
    } while (c);
    return dst;
}

// Zeros fill what src leaves of the n bytes; when src has n bytes or more,
// dst gets no terminator.
char *strncpy(char *dst, const char *src, size_t n)
{
    stpncpy(dst, src, n);
    return dst;
}

char *strcat(char *dst, const char *src)
{
    strcpy(strchr(dst, 0), src);
    return dst;
}

// At most n bytes of src, then a terminator: n + 1 bytes at the most.
char *strncat(char *dst, const char *src, size_t n)
{
    *copy_at_most(strchr(dst, 0), src, n) = 0;
    return dst;
}

// Copies what fits in size bytes with a terminator and measures the rest
// of src: a result of size or more says the copy was cut short.
size_t strlcpy(char *dst, const char *src, size_t size)
{
    if (size == 0)
        return strlen(src);
    char *end = copy_at_most(dst, src, size - 1);
    *end = 0;
    const size_t copied = static_cast<size_t>(end - dst);
    return copied + strlen(src + copied);
}

// dst is measured within its first size bytes only.  When it has no
// terminator there, nothing is written and the result is size plus the
// length of src, the length the call would have tried to create.
size_t strlcat(char *dst, const char *src, size_t size)
{
    const size_t len = strnlen(dst, size);
    if (len == size)
        return size + strlen(src);
    return len + strlcpy(dst + len, src, size - len);
}

} // extern "C"
