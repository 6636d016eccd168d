// getaddrinfo and getnameinfo: numeric addresses, then /etc/hosts, then
// DNS; services by number or from /etc/services.
#include <arpa/inet.h>
#include <errno.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/utsname.h>

#include "facilities/dns.h"
#include "facilities/name_lookup.h"
#include "facilities/netdb_files.h"

namespace {

// Resolves names to socket addresses and back. getaddrinfo settles the kinds of socket and their
// ports, fills one found_addresses from the wildcard or loopback address, a numeric address or
// name_lookup, then makes a list entry for each pairing of address and kind. name_lookup asks the
// hosts file and turns to DNS only when that gave no address; both deliver through callbacks that
// receive the collection as a void context and end in add. getnameinfo goes the other way through
// name_of_address, and prints digits when there is no name and none is required.
constexpr int known_flags = AI_PASSIVE | AI_CANONNAME | AI_NUMERICHOST | AI_V4MAPPED | AI_ALL | AI_ADDRCONFIG |
                            AI_NUMERICSERV;

using address = found_address;

// Keeps the order of arrival and drops repeats of the same family and bytes; the scope is not
// compared, so the first one stays. Once the list is full, further addresses are dropped without
// an error.
void add(found_addresses &f, int family, const void *bytes, unsigned scope)
{
    size_t n = family == AF_INET ? 4 : 16;
    for (int i = 0; i < f.count; i++)
        if (f.list[i].family == family && memcmp(f.list[i].bytes, bytes, n) == 0)
            return;
    if (f.count == most_addresses)
        return;
    address &a = f.list[f.count++];
    a.family = family;
    memset(a.bytes, 0, sizeof a.bytes);
    memcpy(a.bytes, bytes, n);
    a.scope = scope;
}

bool from_hosts(const host_line &line, void *context)
{
    auto &f = *static_cast<found_addresses *>(context);
    // The first line seen gives the canonical name. The copy leaves the last byte alone, so the
    // collection must have been zeroed for the name to be terminated.
    if (!f.canonical[0])
        strncpy(f.canonical, line.names[0], sizeof f.canonical - 1);
    // the other names of every line, each once
    size_t used = 0;
    // Aliases lie end to end, each with its own zero, so the used size is found by walking them:
    // "web" and "www" take 8 bytes.
    for (int i = 0; i < f.alias_count; i++)
        used += strlen(f.aliases + used) + 1;
    for (int i = 0; i < line.name_count && f.alias_count < most_aliases; i++) {
        const char *name = line.names[i];
        bool seen = strcasecmp(name, f.canonical) == 0;
        for (size_t at = 0; !seen && at < used; at += strlen(f.aliases + at) + 1)
            seen = strcasecmp(name, f.aliases + at) == 0;
        size_t n = strlen(name) + 1;
        // A name that does not fit is passed over, and a shorter one after it may still be stored.
        if (seen || used + n > sizeof f.aliases)
            continue;
        memcpy(f.aliases + used, name, n);
        used += n;
        f.alias_count++;
    }
    add(f, line.family, line.address, 0);
    return true;
}

// The data must be exactly 4 bytes for type A and 16 otherwise, because add copies that many from
// the message.
bool from_record(const dns::reply &r, const dns::record &rec, void *context)
{
    auto &f = *static_cast<found_addresses *>(context);
    size_t width = rec.type == dns::type_a ? 4 : 16;
    if (rec.data_length != width)
        return false;
    add(f, width == 4 ? AF_INET : AF_INET6, r.message + rec.data_at, 0);
    return true;
}

// What answer_for needs for one search. The type must be set to the one being asked for before
// each search.
struct dns_context {
    found_addresses *found;
    uint16_t type;
};

bool answer_for(const unsigned char *reply, size_t length, const char *name, void *context)
{
    auto &c = *static_cast<dns_context *>(context);
    char canonical[dns::name_room];
    int before = c.found->count;
    if (!dns::follow(reply, length, name, c.type, canonical, from_record, c.found)) {
        c.found->count = before; // a malformed reply counts for nothing
        return false;
    }
    // A reply without new addresses is no answer, even if it was well formed.
    if (c.found->count == before)
        return false;
    // Only the first source to answer names the host. An empty canonical name means no aliases
    // were stored either, so the name asked for can go at the start of the buffer when the reply
    // led to a different one.
    if (!c.found->canonical[0]) {
        memcpy(c.found->canonical, canonical, sizeof canonical);
        if (strcasecmp(canonical, name) != 0 && strlen(name) < sizeof c.found->aliases) {
            strcpy(c.found->aliases, name);
            c.found->alias_count = 1;
        }
    }
    return true;
}

int eai_of(dns::outcome o)
{
    switch (o) {
    case dns::try_again:
        return EAI_AGAIN;
    case dns::no_recovery:
        return EAI_FAIL;
    // Covers found as well, so name_lookup turns a found that left no address into not_found to
    // make its meaning plain.
    default:
        return EAI_NONAME;
    }
}

// Whether a family has an address on an interface other than loopback;
// both count as configured when neither has one.
void configured(bool &v4, bool &v6)
{
    v4 = v6 = false;
    ifaddrs *list;
    // If the interfaces cannot be listed, both families count as configured, so that the failure
    // does not filter out every address.
    if (getifaddrs(&list) != 0) {
        v4 = v6 = true;
        return;
    }
    for (ifaddrs *i = list; i; i = i->ifa_next) {
        // An interface entry may carry no address at all, so the pointer is tested before its
        // family is read.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK))
            continue;
        v4 |= i->ifa_addr->sa_family == AF_INET;
        v6 |= i->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(list);
    if (!v4 && !v6)
        v4 = v6 = true;
}

} // namespace

// Adds to f rather than starting it afresh, so the caller must pass a zeroed or already valid
// collection.
bool hosts_into(found_addresses &f, const char *name, int family, const void *address)
{
    return hosts_lookup(name, family, address, from_hosts, &f);
}

// Returns 0 with at least one address in f, or an EAI code. Numeric addresses are not recognised
// here; getaddrinfo tries them first.
int name_lookup(const char *node, int family, int flags, found_addresses &f)
{
    if (!*node)
        return EAI_NONAME;
    bool v4 = true, v6 = true;
    if (flags & AI_ADDRCONFIG)
        configured(v4, v6);
    bool mapped = family == AF_INET6 && (flags & AI_V4MAPPED);
    // When mapping is allowed, IPv4 lines are wanted too, since they can be turned into IPv6
    // addresses below.
    int hosts_family = mapped ? AF_UNSPEC : family;
    hosts_into(f, node, hosts_family, nullptr);
    dns::outcome o = dns::not_found;
    if (f.count == 0) {
        dns_context c = {&f, 0};
        bool want4 = (family == AF_UNSPEC || family == AF_INET) && v4;
        bool want6 = (family == AF_UNSPEC || family == AF_INET6) && v6;
        dns::outcome o4 = dns::not_found, o6 = dns::not_found;
        if (want4) {
            c.type = dns::type_a;
            o4 = dns::search(node, dns::type_a, answer_for, &c);
        }
        if (want6) {
            c.type = dns::type_aaaa;
            o6 = dns::search(node, dns::type_aaaa, answer_for, &c);
        }
        // For AF_INET6 the first A search was skipped, so this does not ask twice. It runs when
        // AI_ALL wants both kinds, or when the AAAA search brought nothing.
        if (mapped && ((flags & AI_ALL) || f.count == 0) && v4) {
            c.type = dns::type_a;
            o4 = dns::search(node, dns::type_a, answer_for, &c);
        }
        // One success is enough. Otherwise trouble with the AAAA search outranks the A result:
        // not_found for A and try_again for AAAA gives try_again, so the caller hears EAI_AGAIN
        // and not that the name is unknown.
        o = o4 == dns::found || o6 == dns::found ? dns::found : want6 && o6 != dns::not_found ? o6 : o4;
    }
    // IPv4 addresses asked for as IPv6 ones: mapped, or dropped.
    int kept = 0;
    for (int i = 0; i < f.count; i++) {
        address a = f.list[i];
        if (family == AF_INET6 && a.family == AF_INET) {
            bool have6 = false;
            for (int k = 0; k < f.count; k++)
                have6 |= f.list[k].family == AF_INET6;
            if (!mapped || (have6 && !(flags & AI_ALL)))
                continue;
            unsigned char v4bytes[4];
            // The four bytes are set aside because clearing the first ten would wipe them. 1 2 3 4
            // becomes ten zero bytes, ff ff, then 1 2 3 4.
            memcpy(v4bytes, a.bytes, 4);
            memset(a.bytes, 0, 10);
            a.bytes[10] = a.bytes[11] = 0xff;
            memcpy(a.bytes + 12, v4bytes, 4);
            a.family = AF_INET6;
        }
        if ((a.family == AF_INET && !v4) || (a.family == AF_INET6 && !v6))
            continue;
        // kept never passes i, so the list can be compacted in place; entries beyond the new count
        // are stale.
        f.list[kept++] = a;
    }
    f.count = kept;
    if (f.count)
        return 0;
    return eai_of(o == dns::found ? dns::not_found : o);
}

namespace {

// A numeric address, with an IPv6 scope after '%' (a number or an
// interface's name); 1 when it is one, 0 when not, -1 for a bad scope.
int numeric_host(const char *node, address &a)
{
    // Clears the scope as well, which is set again only for a '%' suffix.
    memset(&a, 0, sizeof a);
    if (inet_pton(AF_INET, node, a.bytes) == 1) {
        a.family = AF_INET;
        return 1;
    }
    char text[INET6_ADDRSTRLEN + 1];
    const char *percent = strchr(node, '%');
    size_t n = percent ? static_cast<size_t>(percent - node) : strlen(node);
    // Text too long for the buffer cannot be a numeric address, so it is left to be tried as a
    // name.
    if (n >= sizeof text)
        return 0;
    memcpy(text, node, n);
    text[n] = 0;
    if (inet_pton(AF_INET6, text, a.bytes) != 1)
        return 0;
    a.family = AF_INET6;
    if (percent) {
        const char *scope = percent + 1;
        char *end;
        // The digit test comes first because strtoul would also take blanks and signs. end is set
        // only on that path and read only there. "%2" gives scope 2, "%2x" is a bad scope, and
        // "%eth0" is looked up as an interface, where index 0 means there is none.
        unsigned long v = *scope >= '0' && *scope <= '9' ? strtoul(scope, &end, 10) : 0;
        if (*scope >= '0' && *scope <= '9' ? *end != 0 : (v = if_nametoindex(scope)) == 0)
            return -1;
        a.scope = v;
    }
    return 1;
}

struct socket_kind {
    int socktype, protocol;
    const char *proto;
};

// getaddrinfo keeps its ports and use arrays in this order and tests for index 2 as the raw kind,
// so the rows must not be moved. A null proto means the kind has no named services.
constexpr socket_kind kinds[] = {
    {SOCK_STREAM, IPPROTO_TCP, "tcp"},
    {SOCK_DGRAM, IPPROTO_UDP, "udp"},
    {SOCK_RAW, 0, nullptr},
};

// Entry, socket address and canonical name share one block, so freeaddrinfo needs a single free
// for each entry. calloc leaves ai_next null and the unused address fields zero. The port comes in
// host order.
addrinfo *new_entry(const address &a, const socket_kind &k, int protocol, int port, const char *canonical, int flags)
{
    // Counts the closing zero, so 0 means that no name was asked for, while an empty name still
    // takes 1 byte.
    size_t name = canonical ? strlen(canonical) + 1 : 0;
    auto *e = static_cast<addrinfo *>(calloc(1, sizeof(addrinfo) + sizeof(sockaddr_in6) + name));
    if (!e)
        return nullptr;
    auto *place = reinterpret_cast<unsigned char *>(e + 1);
    e->ai_flags = flags;
    e->ai_family = a.family;
    e->ai_socktype = k.socktype;
    e->ai_protocol = protocol;
    e->ai_addr = reinterpret_cast<sockaddr *>(place);
    if (a.family == AF_INET) {
        auto *s = reinterpret_cast<sockaddr_in *>(place);
        s->sin_family = AF_INET;
        s->sin_port = htons(port);
        memcpy(&s->sin_addr, a.bytes, 4);
        e->ai_addrlen = sizeof *s;
    } else {
        auto *s = reinterpret_cast<sockaddr_in6 *>(place);
        s->sin6_family = AF_INET6;
        s->sin6_port = htons(port);
        memcpy(&s->sin6_addr, a.bytes, 16);
        s->sin6_scope_id = a.scope;
        e->ai_addrlen = sizeof *s;
    }
    if (name) {
        // The name starts after the room of a sockaddr_in6 even for IPv4, matching the size
        // allocated.
        e->ai_canonname = reinterpret_cast<char *>(place + sizeof(sockaddr_in6));
        memcpy(e->ai_canonname, canonical, name);
    }
    return e;
}

} // namespace

extern "C" {

void freeaddrinfo(addrinfo *list)
{
    while (list) {
        // The link must be read before its entry is freed.
        addrinfo *next = list->ai_next;
        free(list);
        list = next;
    }
}

// Writes *result only on success; on failure the entries built so far are freed and an EAI code is
// returned.
int getaddrinfo(const char *node, const char *service, const addrinfo *hints, addrinfo **result)
{
    int flags = hints ? hints->ai_flags : 0;
    int family = hints ? hints->ai_family : AF_UNSPEC;
    int socktype = hints ? hints->ai_socktype : 0;
    int protocol = hints ? hints->ai_protocol : 0;
    if (flags & ~known_flags)
        return EAI_BADFLAGS;
    if (!node && !service)
        return EAI_NONAME;
    if ((flags & AI_CANONNAME) && !node)
        return EAI_BADFLAGS;
    if (family != AF_UNSPEC && family != AF_INET && family != AF_INET6)
        return EAI_FAMILY;
    if (socktype != 0 && socktype != SOCK_STREAM && socktype != SOCK_DGRAM && socktype != SOCK_RAW)
        return EAI_SOCKTYPE;

    // The kinds of socket asked for, each with its port.  Without a kind
    // in the hints: a stream and a datagram socket, and a raw one unless
    // the service is a name (a raw socket has no named services).
    unsigned long number = 0;
    bool numeric_service = false;
    if (service) {
        char *end;
        number = strtoul(service, &end, 10);
        // The whole text must be digits: "80" is a port, while "80x" and "+80" are looked up as
        // service names.
        numeric_service = *service >= '0' && *service <= '9' && *end == 0;
        if (numeric_service && number > 65535)
            return EAI_SERVICE;
        if (!numeric_service && (flags & AI_NUMERICSERV))
            return EAI_NONAME;
    }
    int ports[3];
    bool use[3];
    bool any_kind = false;
    for (int i = 0; i < 3; i++) {
        const socket_kind &k = kinds[i];
        use[i] = socktype ? socktype == k.socktype : !(i == 2 && service && !numeric_service);
        // A protocol narrows the kinds. IPPROTO_TCP alone keeps just the stream row; one that is
        // neither TCP nor UDP, such as ICMP, keeps just the raw row. A raw socket asked for
        // outright goes with any protocol.
        if (protocol)
            use[i] = use[i] && (i == 2 ? socktype == SOCK_RAW || (protocol != IPPROTO_TCP && protocol != IPPROTO_UDP)
                                       : protocol == k.protocol);
        ports[i] = static_cast<int>(number);
        if (!use[i] || !service || numeric_service)
            continue;
        // A raw socket asked for together with a service name ends here without a port, so the
        // call fails with EAI_SERVICE.
        servent *s = k.proto ? service_lookup(service, 0, k.proto) : nullptr;
        use[i] = s != nullptr;
        // s_port is in network order, but ports holds host order because new_entry converts it
        // again.
        if (s)
            ports[i] = ntohs(static_cast<uint16_t>(s->s_port));
    }
    for (int i = 0; i < 3; i++)
        any_kind |= use[i];
    if (!any_kind)
        return service ? EAI_SERVICE : EAI_SOCKTYPE;

    // The zeroing matters: count must start at 0, and the canonical name must be empty and stay
    // terminated after strncpy.
    auto *found = static_cast<found_addresses *>(calloc(1, sizeof(found_addresses)));
    if (!found)
        return EAI_MEMORY;
    int status = 0;
    address a;
    if (!node) {
        // the wildcard address for a server, loopback for a client
        static const unsigned char loop6[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        // any serves both families, as add takes only its first 4 bytes for IPv4.
        const unsigned char loop4[4] = {127, 0, 0, 1}, any[16] = {};
        bool passive = flags & AI_PASSIVE;
        if (family != AF_INET6)
            add(*found, AF_INET, passive ? any : loop4, 0);
        if (family != AF_INET)
            add(*found, AF_INET6, passive ? any : loop6, 0);
    } else if (int numeric = numeric_host(node, a)) {
        if (numeric < 0) {
            status = EAI_NONAME;
        } else if (family == AF_INET6 && a.family == AF_INET && (flags & AI_V4MAPPED)) {
            unsigned char v4[4];
            memcpy(v4, a.bytes, 4);
            memset(a.bytes, 0, 16);
            a.bytes[10] = a.bytes[11] = 0xff;
            memcpy(a.bytes + 12, v4, 4);
            add(*found, AF_INET6, a.bytes, 0);
        } else if (family != AF_UNSPEC && family != a.family) {
            status = EAI_ADDRFAMILY;
        } else {
            add(*found, a.family, a.bytes, a.scope);
        }
        strncpy(found->canonical, node, sizeof found->canonical - 1);
    } else if (flags & AI_NUMERICHOST) {
        status = EAI_NONAME;
    } else {
        status = name_lookup(node, family, flags, *found);
    }

    // last points at the link to fill next, so entries keep the order of the addresses, with the
    // kinds in table order within each. Two addresses and three kinds give 6 entries, and only the
    // first carries the canonical name.
    addrinfo *first = nullptr, **last = &first;
    for (int i = 0; status == 0 && i < found->count; i++) {
        for (int k = 0; k < 3; k++) {
            if (!use[k])
                continue;
            const char *canonical = (flags & AI_CANONNAME) && !first ? found->canonical : nullptr;
            // A raw entry takes the caller's protocol as it is; the others use their own, which
            // the filter above has already matched.
            int p = protocol && (k == 2 || protocol == kinds[k].protocol) ? protocol : kinds[k].protocol;
            addrinfo *e = new_entry(found->list[i], kinds[k], p, ports[k], canonical, flags);
            if (!e) {
                // The break leaves only the inner loop; the status test ends the outer one.
                status = EAI_MEMORY;
                break;
            }
            *last = e;
            last = &e->ai_next;
        }
    }
    free(found);
    if (status) {
        freeaddrinfo(first);
        return status;
    }
    *result = first;
    return 0;
}

const char *gai_strerror(int error)
{
    static const char *const texts[] = {
        "Success",
        "Bad value for ai_flags",
        "Name or service not known",
        "Temporary failure in name resolution",
        "Non-recoverable failure in name resolution",
        "No address associated with hostname",
        "ai_family not supported",
        "ai_socktype not supported",
        "Servname not supported for ai_socktype",
        "Address family for hostname not supported",
        "Memory allocation failure",
        "System error",
        "Argument buffer overflow",
    };
    // Codes run downwards from 0 and index the table by their negative: -2 picks "Name or service
    // not known". The order of the texts must therefore follow the codes.
    return error <= 0 && error >= EAI_OVERFLOW ? texts[-error] : "Unknown error";
}

} // extern "C"

namespace {

// name points to at least dns::name_room bytes, and an empty string there means nothing has been
// found yet.
struct ptr_context {
    char *name;
};

bool ptr_record(const dns::reply &r, const dns::record &rec, void *context)
{
    auto &c = *static_cast<ptr_context *>(context);
    // The first name wins; further records are accepted but not read.
    if (c.name[0])
        return true;
    int n = dns::expand(r.message, r.length, rec.data_at, c.name, dns::name_room, true);
    // The expanded name must fill the record's data exactly. Otherwise the text is cleared, so
    // that a partly written name is not taken for a result.
    if (n < 0 || static_cast<size_t>(n) != rec.data_length) {
        c.name[0] = 0;
        return false;
    }
    return true;
}

bool ptr_answer(const unsigned char *reply, size_t length, const char *name, void *context)
{
    char canonical[dns::name_room];
    auto &c = *static_cast<ptr_context *>(context);
    return dns::follow(reply, length, name, dns::type_ptr, canonical, ptr_record, &c) && c.name[0];
}

bool first_name(const host_line &line, void *context)
{
    strncpy(static_cast<char *>(context), line.names[0], dns::name_room - 1);
    return false;
}

// The reverse-lookup name of an address: d.c.b.a.in-addr.arpa, or the 32
// nibbles of an IPv6 address, last first, then ip6.arpa.
void reverse_name(int family, const unsigned char *b, char *out)
{
    static const char hex[] = "0123456789abcdef";
    if (family == AF_INET) {
        char *p = out;
        for (int i = 3; i >= 0; i--) {
            // Digits are written without leading zeros: 105 gives 1, 0, 5 and 7 gives just 7.
            // Bytes 10 0 0 1 become "1.0.0.10.in-addr.arpa."
            unsigned v = b[i];
            if (v >= 100)
                *p++ = '0' + v / 100;
            if (v >= 10)
                *p++ = '0' + v / 10 % 10;
            *p++ = '0' + v % 10;
            *p++ = '.';
        }
        strcpy(p, "in-addr.arpa.");
        return;
    }
    char *p = out;
    // The low nibble comes before the high one, since the whole order is reversed: a byte 0x2a
    // gives "a.2."
    for (int i = 15; i >= 0; i--) {
        *p++ = hex[b[i] & 15];
        *p++ = '.';
        *p++ = hex[b[i] >> 4];
        *p++ = '.';
    }
    strcpy(p, "ip6.arpa.");
}

} // namespace

// Returns 0 with name filled, or a dns outcome, not an EAI code. The hosts file is asked before
// DNS.
int name_of_address(int family, const unsigned char *bytes, char *name)
{
    name[0] = 0;
    if (hosts_lookup(nullptr, family, bytes, first_name, name))
        return 0;
    // The longest case is IPv6: 64 characters of nibbles and dots, 9 for the suffix and the
    // closing zero, 74 in all.
    char reverse[80];
    reverse_name(family, bytes, reverse);
    ptr_context c = {name};
    dns::outcome o = dns::search(reverse, dns::type_ptr, ptr_answer, &c);
    return o == dns::found && name[0] ? 0 : o == dns::found ? dns::not_found : o;
}

extern "C" int getnameinfo(const sockaddr *sa, socklen_t length, char *host, socklen_t host_size, char *service,
                           socklen_t service_size, int flags)
{
    if (!sa || (sa->sa_family != AF_INET && sa->sa_family != AF_INET6))
        return EAI_FAMILY;
    // Checked before the cast, so that no field beyond the caller's structure is read.
    if (length < (sa->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6)))
        return EAI_FAMILY;
    if ((!host || !host_size) && (!service || !service_size))
        return EAI_NONAME;
    const unsigned char *bytes;
    unsigned port, scope = 0;
    if (sa->sa_family == AF_INET) {
        auto *s = reinterpret_cast<const sockaddr_in *>(sa);
        bytes = reinterpret_cast<const unsigned char *>(&s->sin_addr);
        port = ntohs(s->sin_port);
    } else {
        auto *s = reinterpret_cast<const sockaddr_in6 *>(sa);
        bytes = s->sin6_addr.s6_addr;
        port = ntohs(s->sin6_port);
        scope = s->sin6_scope_id;
    }
    if (host && host_size) {
        // Beyond a full DNS name there is room for '%' and an interface name or number.
        char name[dns::name_room + IF_NAMESIZE + 16];
        // Any status but 0 means there is no name to show; the 1 for NI_NUMERICHOST skips the
        // lookup altogether.
        int status = flags & NI_NUMERICHOST ? 1 : name_of_address(sa->sa_family, bytes, name);
        if (status == dns::try_again && (flags & NI_NAMEREQD))
            return EAI_AGAIN;
        if (status && (flags & NI_NAMEREQD))
            return EAI_NONAME;
        if (status) {
            inet_ntop(sa->sa_family, bytes, name, INET6_ADDRSTRLEN);
            if (scope) {
                char *p = name + strlen(name);
                *p++ = '%';
                if ((flags & NI_NUMERICSCOPE) || !if_indextoname(scope, p)) {
                    // Digits are built from the end backwards. A 32-bit scope has at most 10 of
                    // them, so 12 bytes hold them and the zero.
                    char digits[12], *d = digits + sizeof digits;
                    *--d = 0;
                    do
                        *--d = '0' + scope % 10;
                    while (scope /= 10);
                    strcpy(p, d);
                }
            }
        } else if (flags & NI_NOFQDN) {
            // a name in the local host's own domain loses that domain
            utsname u;
            // Both names are compared from their first dot: "a.b.c" on host "d.b.c" becomes "a".
            // If either has no dot, the name stays whole.
            char *dot = strchr(name, '.'), *own = uname(&u) == 0 ? strchr(u.nodename, '.') : nullptr;
            if (dot && own && strcasecmp(dot, own) == 0)
                *dot = 0;
        }
        if (strlen(name) >= host_size)
            return EAI_OVERFLOW;
        strcpy(host, name);
    }
    if (service && service_size) {
        char text[NI_MAXSERV];
        // The protocol is chosen by NI_DGRAM because one port may have different names for udp and
        // tcp.
        servent *s = flags & NI_NUMERICSERV ? nullptr : service_lookup(nullptr, port, flags & NI_DGRAM ? "udp" : "tcp");
        if (s && strlen(s->s_name) < sizeof text) {
            strcpy(text, s->s_name);
        } else {
            char *d = text + sizeof text;
            *--d = 0;
            do
                *--d = '0' + port % 10;
            while (port /= 10);
            // The digits sit at the end of text itself, so source and target may overlap. The do
            // loop above writes one digit even for port 0.
            memmove(text, d, strlen(d) + 1);
        }
        // By now host may already be filled, so an overflow here does not leave the caller's
        // buffers untouched.
        if (strlen(text) >= service_size)
            return EAI_OVERFLOW;
        strcpy(service, text);
    }
    return 0;
}
