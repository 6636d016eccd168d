// /etc/hosts, /etc/services and /etc/protocols.  Where hosts or protocols
// does not exist, a built-in text stands for it (the loopback names; the
// protocols programs ask for); services has a few of the well-known ports.
#include <arpa/inet.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "facilities/netdb_files.h"
#include "facilities/system_file.h"

namespace {

constexpr char built_in_hosts[] = "127.0.0.1 localhost\n::1 localhost\n";
// Each line gives a name, its number and any aliases, as protocol_lookup splits it. The numbers
// must stay within the 255 it accepts.
constexpr char built_in_protocols[] = "ip 0 IP\nicmp 1 ICMP\nigmp 2 IGMP\ntcp 6 TCP\nudp 17 UDP\n"
                                      "ipv6 41 IPv6\nipv6-route 43\nipv6-frag 44\ngre 47 GRE\n"
                                      "esp 50 ESP\nah 51 AH\nipv6-icmp 58 IPv6-ICMP\nipv6-nonxt 59\n"
                                      "ipv6-opts 60\nsctp 132 SCTP\nudplite 136 UDPLite\nraw 255 RAW\n";
// Port and protocol are one word, split at the slash by service_lookup. A service on two protocols
// needs a line for each.
constexpr char built_in_services[] =
    "ftp-data 20/tcp\nftp 21/tcp\nssh 22/tcp\ntelnet 23/tcp\nsmtp 25/tcp mail\ndomain 53/tcp\n"
    "domain 53/udp\nbootps 67/udp\nbootpc 68/udp\ntftp 69/udp\nhttp 80/tcp www\nntp 123/udp\n"
    "snmp 161/udp\nhttps 443/tcp\nsyslog 514/udp\nnfs 2049/tcp\nnfs 2049/udp\nsunrpc 111/tcp portmapper\n"
    "sunrpc 111/udp portmapper\n";

// The record the service and protocol lookups return, with the line's
// text and its alias vector in one buffer that grows as lines need.
char *record_buffer[2];
// Bytes allocated for each buffer, 0 for services and 1 for protocols. They are separate so that a
// lookup of one kind leaves the other's record whole.
size_t record_size[2];
// Its pointers lead into record_buffer[0], so the next service found overwrites or moves what an
// earlier caller was given.
servent service_record;
protoent protocol_record;

// The line's words copied into the record buffer: returns the vector of
// names (null-terminated) or null when no room could be had.
char **keep_words(int which, char **word, int count)
{
    // The pointers come first, which keeps them aligned, and the text follows. "http", "tcp" and
    // "www" with 8-byte pointers need 4 * 8 + 5 + 4 + 4 = 45 bytes.
    size_t need = (count + 1) * sizeof(char *);
    for (int i = 0; i < count; i++)
        need += strlen(word[i]) + 1;
    // The buffer never shrinks. When realloc fails, the old buffer and its size stay in use and
    // the record returned earlier remains valid.
    if (need > record_size[which]) {
        char *bigger = static_cast<char *>(realloc(record_buffer[which], need));
        if (!bigger)
            return nullptr;
        record_buffer[which] = bigger;
        record_size[which] = need;
    }
    char **vector = reinterpret_cast<char **>(record_buffer[which]);
    char *text = record_buffer[which] + (count + 1) * sizeof(char *);
    for (int i = 0; i < count; i++) {
        size_t n = strlen(word[i]) + 1;
        memcpy(text, word[i], n);
        vector[i] = text;
        text += n;
    }
    vector[count] = nullptr;
    return vector;
}

bool names_match(char **word, int count, const char *name)
{
    for (int i = 0; i < count; i++)
        if (strcmp(word[i], name) == 0)
            return true;
    return false;
}

// A decimal number up to MOST, digits only; -1 otherwise.
long decimal(const char *s, long most)
{
    long v = 0;
    if (!*s)
        return -1;
    // The limit is tested at each digit, so v cannot overflow however long the text is. With a
    // limit of 65535, "65536" fails at its last digit, when 6553 * 10 + 6 passes it.
    for (; *s; s++) {
        if (*s < '0' || *s > '9' || (v = v * 10 + (*s - '0')) > most)
            return -1;
    }
    return v;
}

} // namespace

bool hosts_lookup(const char *name, int family, const void *address, host_visitor each, void *context)
{
    system_file f;
    if (system_file_open(f, "hosts", 0, built_in_hosts) != 0)
        return false;
    bool any = false;
    size_t length;
    while (char *line = system_file_line(f, length)) {
        char *word[1 + most_host_names];
        int n = split_words(line, word, 1 + most_host_names);
        host_line h;
        // A blank line or an address without a name gives no host.
        if (n < 2)
            continue;
        // The names lie in this pass's word array, so a visitor has to copy whatever it keeps
        // after it returns.
        h.names = word + 1;
        h.name_count = n - 1;
        // Without a name every line passes this test, and the address comparison further down
        // decides.
        bool match = !name;
        for (int i = 0; i < h.name_count && !match; i++)
            match = strcasecmp(h.names[i], name) == 0;
        // the address is read only for a line that names the host
        if (!match)
            continue;
        // IPv4 fills only the first 4 bytes of h.address, which is why the comparison below takes
        // its length from the line's family. A line whose address is of neither form is skipped.
        if (inet_pton(AF_INET, word[0], h.address) == 1)
            h.family = AF_INET;
        else if (inet_pton(AF_INET6, word[0], h.address) == 1)
            h.family = AF_INET6;
        else
            continue;
        if ((family != AF_UNSPEC && h.family != family) ||
            (!name && memcmp(h.address, address, h.family == AF_INET ? 4 : 16) != 0))
            continue;
        // Set before the visitor runs, so a line at which it stops still counts as matched.
        any = true;
        if (!each(h, context))
            break;
    }
    system_file_close(f);
    return any;
}

servent *service_lookup(const char *name, int port, const char *proto)
{
    system_file f;
    if (system_file_open(f, "services", 0, built_in_services) != 0)
        return nullptr;
    servent *found = nullptr;
    size_t length;
    while (char *line = system_file_line(f, length)) {
        char *word[1 + most_host_names];
        int n = split_words(line, word, 1 + most_host_names);
        // A line without a slash in its second word, or without a second word, is skipped.
        char *slash = n >= 2 ? strchr(word[1], '/') : nullptr;
        if (!slash)
            continue;
        *slash = 0;
        long number = decimal(word[1], 65535);
        if (number < 0 || (proto && strcmp(slash + 1, proto) != 0))
            continue;
        // "http 80/tcp www" now reads "http", "tcp", "www": the number is already taken, and the
        // aliases still begin at word 2.
        word[1] = slash + 1; // the protocol, kept with the names
        // The port is compared in host byte order, as the line gives it. Without a name only the
        // port and protocol decide.
        if (name ? !(strcmp(word[0], name) == 0 || names_match(word + 2, n - 2, name)) : number != port)
            continue;
        char **kept = keep_words(0, word, n);
        if (kept) {
            // s_port is in network byte order, so 80 is stored as 20480 on a little-endian
            // machine. The vector serves twice: entry 1 is the protocol, and the aliases run from
            // entry 2 to its null.
            service_record = servent{kept[0], kept + 2, static_cast<int>(htons(number)), kept[1]};
            found = &service_record;
        }
        // The first match ends the search even if its words could not be kept, and the caller then
        // gets null.
        break;
    }
    system_file_close(f);
    return found;
}

protoent *protocol_lookup(const char *name, int number)
{
    system_file f;
    if (system_file_open(f, "protocols", 0, built_in_protocols) != 0)
        return nullptr;
    protoent *found = nullptr;
    size_t length;
    while (char *line = system_file_line(f, length)) {
        char *word[1 + most_host_names];
        int n = split_words(line, word, 1 + most_host_names);
        long value = n >= 2 ? decimal(word[1], 255) : -1;
        if (value < 0)
            continue;
        // A line with no alias, such as "ipv6-route 43", gives names_match a count of 0.
        if (name ? !(strcmp(word[0], name) == 0 || names_match(word + 2, n - 2, name)) : value != number)
            continue;
        char **kept = keep_words(1, word, n);
        // Entry 1 of the vector is the number's text, which the record skips. With two words, kept
        // + 2 is the closing null, an empty alias list.
        if (kept)
            protocol_record = protoent{kept[0], kept + 2, static_cast<int>(value)};
        found = kept ? &protocol_record : nullptr;
        break;
    }
    system_file_close(f);
    return found;
}
