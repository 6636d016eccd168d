// Ethernet addresses as text: six hexadecimal numbers split by colons.
#include <netinet/ether.h>

namespace {

// Converts six-byte addresses to and from text. The _r functions work in the caller's memory; the
// plain ones lend them these two static buffers, so each call overwrites the result of the one
// before. The longest text is 12 digits, 5 colons and a zero, 18 bytes.
char text_buffer[18];
ether_addr address_buffer;

int digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Sets the lower-case bit: 'A' (0x41) becomes 'a' (0x61).
    c |= 0x20;
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

constexpr char digits[] = "0123456789abcdef";

} // namespace

extern "C" {

// One or two digits a part, as printed: "0:1a:..."; nothing else.
ether_addr *ether_aton_r(const char *text, ether_addr *address)
{
    for (int i = 0; i < ETH_ALEN; i++) {
        int high = digit(*text++);
        // The final zero is no digit either, so short text stops here.
        if (high < 0)
            return nullptr;
        int low = digit(*text);
        if (low >= 0) {
            high = high * 16 + low;
            text++;
        }
        // The last part must be followed by the end of the text.
        if (*text != (i < ETH_ALEN - 1 ? ':' : 0))
            return nullptr;
        text++;
        address->ether_addr_octet[i] = static_cast<uint8_t>(high);
    }
    return address;
}

ether_addr *ether_aton(const char *text) { return ether_aton_r(text, &address_buffer); }

char *ether_ntoa_r(const ether_addr *address, char *text)
{
    char *p = text;
    for (int i = 0; i < ETH_ALEN; i++) {
        unsigned b = address->ether_addr_octet[i];
        if (i)
            *p++ = ':';
        // A leading zero is left out: 10 prints as "a", 26 as "1a".
        if (b >= 16)
            *p++ = digits[b >> 4];
        *p++ = digits[b & 15];
    }
    *p = 0;
    return text;
}

char *ether_ntoa(const ether_addr *address) { return ether_ntoa_r(address, text_buffer); }

} // extern "C"
