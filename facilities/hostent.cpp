// The older lookups: hosts (gethostbyname, gethostbyaddr) on top of
// getaddrinfo's, services and protocols from their files, h_errno.
#include <arpa/inet.h>
#include <errno.h>
#include <netdb.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "facilities/name_lookup.h"
#include "facilities/netdb_files.h"

// A host lookup collects its findings in a heap work area, and fill_host() copies them into one
// static record, so the next successful host lookup overwrites the last answer. Names are tried as
// numeric addresses before name_lookup(); addresses go to hosts_into() before name_of_address().
// The service and protocol calls only pass their key on, with null or 0 for the one not given.
extern "C" int h_errno;
int h_errno;

namespace {

// The record gethostbyname and gethostbyaddr return.
struct host_storage {
    // Its pointers lead into the arrays below, so callers must not free them.
    hostent record;
    char *aliases[most_aliases + 1];
    char *addresses[most_addresses + 1];
    // Each address has a 16-byte slot; an IPv4 one uses the first four bytes.
    unsigned char bytes[most_addresses][16];
    char name[dns::name_room];
    char alias_text[512];
};
host_storage host;

// Turns getaddrinfo's codes into those of h_errno; any code not listed counts as an unknown host.
int h_errno_of(int eai)
{
    switch (eai) {
    case EAI_AGAIN:
        return TRY_AGAIN;
    case EAI_FAIL:
    case EAI_MEMORY:
        return NO_RECOVERY;
    default:
        return HOST_NOT_FOUND;
    }
}

// Addresses of another family are skipped, so the list may come out empty. Everything is copied,
// as the callers free f straight afterwards.
hostent *fill_host(const found_addresses &f, int family)
{
    host_storage &h = host;
    size_t width = family == AF_INET ? 4 : 16;
    int n = 0;
    for (int i = 0; i < f.count; i++) {
        if (f.list[i].family != family)
            continue;
        memcpy(h.bytes[n], f.list[i].bytes, width);
        h.addresses[n] = reinterpret_cast<char *>(h.bytes[n]);
        n++;
    }
    h.addresses[n] = nullptr;
    memcpy(h.name, f.canonical, sizeof h.name);
    memcpy(h.alias_text, f.aliases, sizeof h.alias_text);
    const char *a = h.alias_text;
    // The aliases lie end to end, each with its own zero: after "ab" the next one starts 3 bytes
    // on.
    for (int i = 0; i < f.alias_count; i++, a += strlen(a) + 1)
        h.aliases[i] = const_cast<char *>(a);
    h.aliases[f.alias_count] = nullptr;
    h.record = hostent{h.name, h.aliases, family, static_cast<int>(width), h.addresses};
    return &h.record;
}

// The work area of one lookup, or null with h_errno (and errno) saying
// why: a family the lookups do not know, or no memory.
found_addresses *start_lookup(bool known_family)
{
    if (!known_family) {
        h_errno = NETDB_INTERNAL;
        errno = EAFNOSUPPORT;
        return nullptr;
    }
    // The zeroed block matters: counts start at 0, canonical starts empty, and the strncpy() in
    // gethostbyname2() relies on the last byte being zero already.
    auto *f = static_cast<found_addresses *>(calloc(1, sizeof(found_addresses)));
    if (!f)
        h_errno = NETDB_INTERNAL;
    return f;
}

} // namespace

extern "C" {

hostent *gethostbyname2(const char *name, int family)
{
    found_addresses *f = start_lookup(family == AF_INET || family == AF_INET6);
    if (!f)
        return nullptr;
    hostent *result = nullptr;
    unsigned char bytes[16];
    // A numeric address needs no lookup; its text becomes the host's name.
    if (inet_pton(family, name, bytes) == 1) {
        f->list[0].family = family;
        memcpy(f->list[0].bytes, bytes, 16);
        f->count = 1;
        strncpy(f->canonical, name, sizeof f->canonical - 1);
        result = fill_host(*f, family);
    } else if (int status = name_lookup(name, family, 0, *f)) {
        h_errno = h_errno_of(status);
    } else {
        result = fill_host(*f, family);
    }
    free(f);
    return result;
}

hostent *gethostbyname(const char *name) { return gethostbyname2(name, AF_INET); }

hostent *gethostbyaddr(const void *address, socklen_t length, int family)
{
    // The length must fit the family, since it later sets how many bytes are copied from address.
    found_addresses *f = start_lookup((family == AF_INET && length == 4) || (family == AF_INET6 && length == 16));
    if (!f)
        return nullptr;
    hostent *result = nullptr;
    if (!hosts_into(*f, nullptr, family, address)) {
        // This status is stored as it is, without h_errno_of(), unlike the one from name_lookup().
        if (int status = name_of_address(family, static_cast<const unsigned char *>(address), f->canonical))
            h_errno = status;
    }
    // A name found by either way shows as a canonical that is no longer empty. The address asked
    // for is then the only one in the record.
    if (f->canonical[0]) {
        f->list[0].family = family;
        memcpy(f->list[0].bytes, address, length);
        f->count = 1;
        result = fill_host(*f, family);
    }
    free(f);
    return result;
}

const char *hstrerror(int error)
{
    switch (error) {
    case 0:
        return "Resolver Error 0 (no error)";
    case HOST_NOT_FOUND:
        return "Unknown host";
    case TRY_AGAIN:
        return "Host name lookup failure";
    case NO_RECOVERY:
        return "Unknown server error";
    case NO_DATA:
        return "No address associated with name";
    case NETDB_INTERNAL:
        return "Resolver internal error";
    default:
        return "Unknown resolver error";
    }
}

void herror(const char *prefix)
{
    const char *text = hstrerror(h_errno);
    if (prefix && *prefix) {
        write(2, prefix, strlen(prefix));
        write(2, ": ", 2);
    }
    write(2, text, strlen(text));
    write(2, "\n", 1);
}

servent *getservbyname(const char *name, const char *proto) { return service_lookup(name, 0, proto); }

servent *getservbyport(int port, const char *proto)
{
    // The port comes in network byte order: on a little-endian machine port 80 arrives as 20480
    // and is turned back to 80.
    return service_lookup(nullptr, ntohs(static_cast<uint16_t>(port)), proto);
}

protoent *getprotobyname(const char *name) { return protocol_lookup(name, 0); }
protoent *getprotobynumber(int proto) { return protocol_lookup(nullptr, proto); }

} // extern "C"
