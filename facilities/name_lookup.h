// Host names to addresses and back, as getaddrinfo, getnameinfo and the
// older host lookups share them.
#ifndef TINYRT_FACILITIES_NAME_LOOKUP_H
#define TINYRT_FACILITIES_NAME_LOOKUP_H

#include "facilities/dns.h"

constexpr int most_addresses = 48, most_aliases = 16;

struct found_address {
    int family;
    unsigned char bytes[16];
    unsigned scope;
};

struct found_addresses {
    found_address list[most_addresses];
    int count;
    char canonical[dns::name_room];
    char aliases[512]; // the other names, each ended by a zero
    int alias_count;
};

// NODE's addresses of FAMILY (AF_UNSPEC: both) from /etc/hosts, else
// DNS; FLAGS are getaddrinfo's.  Returns 0 or an EAI_* value.
TINYRT_HIDDEN int name_lookup(const char *node, int family, int flags, found_addresses &f);

// The lines of /etc/hosts that name NAME (or, NAME null, have ADDRESS)
// added to F: addresses, the first line's first name as the canonical
// one, the other names as aliases.  Returns whether any line matched.
TINYRT_HIDDEN bool hosts_into(found_addresses &f, const char *name, int family, const void *address);

// The host name of an address, from /etc/hosts or a PTR record, into NAME
// (dns::name_room bytes).  Returns 0 or an h_errno value.
TINYRT_HIDDEN int name_of_address(int family, const unsigned char *bytes, char *name);

#endif
