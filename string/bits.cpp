// ffs: the place of the lowest bit set, and swab: bytes swapped in pairs.
#include <strings.h>
#include <unistd.h>

extern "C" {

int ffs(int i) { return i ? __builtin_ctz(static_cast<unsigned>(i)) + 1 : 0; }

// An odd last byte is left alone: it has no partner.
void swab(const void *from, void *to, ssize_t n)
{
    const unsigned char *f = static_cast<const unsigned char *>(from);
    unsigned char *t = static_cast<unsigned char *>(to);
    for (ssize_t i = 0; i + 1 < n; i += 2) {
        const unsigned char a = f[i], b = f[i + 1];
        t[i] = b;
        t[i + 1] = a;
    }
}
}
