// Internet addresses and their text: dotted decimal and IPv6 through
// parsers of their own, printed through the formatting engine.
#include <arpa/inet.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "string/char_class.h"

namespace {

using byte = unsigned char;

constexpr int ipv6_groups = 8;

bool is_xdigit(byte c) { return char_class(c) & class_xdigit; }
bool is_digit(byte c) { return char_class(c) & class_digit; }

// Four decimal parts of 0 to 255 split by dots, stored at address when
// the text is one; 1, or 0 when it is not.  A part that grows past 255 is
// refused at once, so none wraps into range; there is no sign.  canonical
// refuses a part with a leading 0 (01, which other readers take as octal)
// and anything after the fourth part; otherwise text may follow after
// white space.
int dotted_quad(const byte *t, void *address, bool canonical)
{
    unsigned long parts = 0;
    for (int i = 0; i < 4; i++) {
        if (i > 0 && *t++ != '.')
            return 0;
        if (!is_digit(*t) || (canonical && t[0] == '0' && is_digit(t[1])))
            return 0;
        unsigned value = 0;
        do {
            value = value * 10 + (*t++ - '0');
            if (value > 255)
                return 0;
        } while (is_digit(*t));
        parts = parts << 8 | value;
    }
    if (*t && (canonical || !(char_class(*t) & class_space)))
        return 0;
    byte *out = static_cast<byte *>(address);
    for (int i = 3; i >= 0; i--, parts >>= 8)
        out[i] = static_cast<byte>(parts);
    return 1;
}

unsigned xdigit_value(byte c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// Eight groups of one to four hexadecimal digits split by colons, or
// fewer groups with one "::" standing for the zero groups between (one or
// more of them), at either end or inside.  A colon only separates: one at
// either end must be half of the "::".
int ipv6_from_text(const byte *t, void *address)
{
    unsigned short groups[ipv6_groups];
    int written = 0, gap = -1; // groups written, and where "::" stands
    if (t[0] == ':') {
        if (t[1] != ':')
            return 0;
        gap = 0;
        t += 2;
    }
    while (*t || gap != written) {
        unsigned value = 0;
        int digits = 0;
        for (; is_xdigit(*t); t++) {
            if (++digits > 4)
                return 0;
            value = value * 16 + xdigit_value(*t);
        }
        if (digits == 0 || written == ipv6_groups)
            return 0;
        groups[written++] = static_cast<unsigned short>(value);
        if (*t == 0)
            break;
        if (*t++ != ':')
            return 0;
        if (*t == ':') {
            if (gap >= 0)
                return 0;
            gap = written;
            t++;
        }
    }
    if (gap < 0 ? written != ipv6_groups : written == ipv6_groups)
        return 0;
    const int zeros = ipv6_groups - written;
    byte *out = static_cast<byte *>(address);
    for (int g = 0; g < ipv6_groups; g++) {
        const unsigned value = g < gap ? groups[g] : g < gap + zeros ? 0 : groups[g - zeros];
        out[2 * g] = static_cast<byte>(value >> 8);
        out[2 * g + 1] = static_cast<byte>(value);
    }
    return 1;
}

} // namespace

extern "C" {

char ntoa_buffer[16];

char *inet_ntoa(struct in_addr address)
{
    const byte *b = reinterpret_cast<const byte *>(&address.s_addr);
    sprintf(ntoa_buffer, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
    return ntoa_buffer;
}

// Text may go on after white space ("10.0.0.1 host"), never straight
// after the address ("1.2.3.4:80").
int inet_aton(const char *text, struct in_addr *address)
{
    return dotted_quad(reinterpret_cast<const byte *>(text), &address->s_addr, false);
}

in_addr_t inet_addr(const char *text)
{
    struct in_addr address;
    return inet_aton(text, &address) ? address.s_addr : INADDR_NONE;
}

const char *inet_ntop(int family, const void *address, char *buffer, socklen_t size)
{
    int length;
    if (family == AF_INET) {
        const byte *b = static_cast<const byte *>(address);
        length = snprintf(buffer, size, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
    } else if (family == AF_INET6) {
        unsigned short g[ipv6_groups];
        memcpy(g, address, sizeof g);
        length = snprintf(buffer, size, "%x:%x:%x:%x:%x:%x:%x:%x", g[0], g[1], g[2], g[3], g[4],
                          g[5], g[6], g[7]);
    } else {
        errno = EAFNOSUPPORT;
        return nullptr;
    }
    if (static_cast<socklen_t>(length) >= size) {
        errno = ENOSPC;
        return nullptr;
    }
    return buffer;
}

int inet_pton(int family, const char *text, void *address)
{
    if (family == AF_INET)
        return dotted_quad(reinterpret_cast<const byte *>(text), address, true);
    if (family == AF_INET6)
        return ipv6_from_text(reinterpret_cast<const byte *>(text), address);
    errno = EAFNOSUPPORT;
    return -1;
}

} // extern "C"
