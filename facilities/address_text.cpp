// Internet addresses and their text: dotted decimal through the scanning
// and formatting engines, IPv6 through a parser of its own.
#include <arpa/inet.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "string/char_class.h"

namespace {

using byte = unsigned char;

constexpr int ipv6_groups = 8;

bool is_xdigit(byte c) { return char_class(c) & class_xdigit; }

unsigned xdigit_value(byte c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// Eight groups of hexadecimal digits split by seven colons, or fewer
// groups with one "::" standing for the missing ones.  A colon only
// separates: one at either end must be half of a "::", or ":1::" and
// "1:2:3:4:5:6:7:" would pass for addresses with a group nobody wrote.
bool ipv6_text_valid(const byte *text, int &colons)
{
    int doubles = 0;
    colons = 0;
    const size_t length = strlen(reinterpret_cast<const char *>(text));
    if (length && ((text[0] == ':' && text[1] != ':') ||
                   (text[length - 1] == ':' && (length < 2 || text[length - 2] != ':'))))
        return false;
    for (const byte *t = text; *t; t++) {
        if (*t == ':') {
            colons++;
            doubles += t[1] == ':';
        } else if (!is_xdigit(*t)) {
            return false;
        }
    }
    if (colons > ipv6_groups - 1 || doubles > 1)
        return false;
    return doubles == 1 || colons == ipv6_groups - 1;
}

int ipv6_from_text(const byte *text, void *address)
{
    int colons;
    if (!ipv6_text_valid(text, colons))
        return 0;
    // A group's digits are all together, so the group is built in a
    // register and stored at its end; only its last four digits count.
    unsigned short groups[ipv6_groups] = {};
    unsigned value = 0;
    int group = 0;
    for (const byte *t = text; *t; t++) {
        if (*t == ':') {
            groups[group] = static_cast<unsigned short>(value);
            value = 0;
            group += t[1] == ':' ? ipv6_groups - colons : 1;
        } else {
            value = value * 16 + xdigit_value(*t);
        }
    }
    groups[group] = static_cast<unsigned short>(value);
    byte *out = static_cast<byte *>(address);
    for (int g = 0; g < ipv6_groups; g++) {
        out[2 * g] = static_cast<byte>(groups[g] >> 8);
        out[2 * g + 1] = static_cast<byte>(groups[g]);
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

// Each part is read whole, so that one above 255 (or with a minus sign,
// which the scanner applies by wrapping) is refused rather than cut to
// its low byte: "1.2.3.256" is no address, and surely not 1.2.3.0.
int inet_aton(const char *text, struct in_addr *address)
{
    unsigned part[4];
    if (sscanf(text, "%u.%u.%u.%u", &part[0], &part[1], &part[2], &part[3]) != 4)
        return 0;
    byte b[4];
    for (int i = 0; i < 4; i++) {
        if (part[i] > 255)
            return 0;
        b[i] = static_cast<byte>(part[i]);
    }
    memcpy(&address->s_addr, b, sizeof b);
    return 1;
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
        return inet_aton(text, static_cast<struct in_addr *>(address));
    if (family == AF_INET6)
        return ipv6_from_text(reinterpret_cast<const byte *>(text), address);
    errno = EAFNOSUPPORT;
    return -1;
}

} // extern "C"
