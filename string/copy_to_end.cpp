// Copies and searches that hand back where they ended rather than where
// they began, so that a caller can chain them without measuring again.
// One byte per step, like the rest of the string routines.
#include <string.h>

extern "C" {

// The terminator's address in dst.
char *stpcpy(char *dst, const char *src)
{
    while ((*dst = *src++))
        dst++;
    return dst;
}

// As strncpy, zeros filling the rest of the n bytes; the result is the
// first zero written, or dst + n when src filled all of them.
char *stpncpy(char *dst, const char *src, size_t n)
{
    size_t i = 0;
    for (; i < n && src[i]; i++)
        dst[i] = src[i];
    char *end = dst + i;
    for (; i < n; i++)
        dst[i] = 0;
    return end;
}

// As memcpy, but the result is the byte after the last one copied.
void *mempcpy(void *dst, const void *src, size_t n)
{
    char *d = (char *)dst;
    const char *s = (const char *)src;
    for (size_t i = 0; i < n; i++)
        d[i] = s[i];
    return d + n;
}

// As strchr, but the terminator's address when c is absent: never null.
char *strchrnul(const char *s, int c)
{
    unsigned char byte = (unsigned char)c;
    while (*s && (unsigned char)*s != byte)
        s++;
    return (char *)s;
}

}
