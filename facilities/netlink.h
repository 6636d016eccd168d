// The kernel's routing socket, as the interface lists read it: a dump
// request and the walk over its answer's messages and attributes.
#ifndef TINYRT_FACILITIES_NETLINK_H
#define TINYRT_FACILITIES_NETLINK_H

#include <stddef.h>
#include <stdint.h>

#include "startup/hidden.h"

namespace netlink {

struct message_header {
    uint32_t length;
    uint16_t type, flags;
    uint32_t sequence, port;
};

struct attribute {
    uint16_t length, type;
};

// The link message's body (RTM_NEWLINK).
struct link_info {
    unsigned char family, pad;
    unsigned short type;
    int index;
    unsigned flags, change;
};

// The address message's body (RTM_NEWADDR).
struct address_info {
    unsigned char family, prefix_length, flags, scope;
    unsigned index;
};

constexpr int route_protocol = 0;
constexpr uint16_t get_link = 18, new_link = 16, get_address = 22, new_address = 20;
constexpr uint16_t link_address = 1, link_broadcast = 2, link_name = 3;
constexpr uint16_t address_address = 1, address_local = 2, address_label = 3, address_broadcast = 4;

constexpr size_t align(size_t n) { return (n + 3) & ~size_t(3); }

// Called on each message of the answer with its body and the body's
// size; returns 0 to go on or an errno value to stop.
using visitor = int (*)(const message_header &m, const void *body, size_t size, void *context);

// Asks for a dump of TYPE (get_link, get_address) for FAMILY and shows
// every message of the answer to EACH.  Returns 0 or an errno value.
TINYRT_HIDDEN int dump(uint16_t type, unsigned char family, visitor each, void *context);

// The attribute of TYPE among those that follow a body of BODY_SIZE in
// a message body of SIZE, and its payload's length; null if absent.
TINYRT_HIDDEN const void *find_attribute(const void *body, size_t size, size_t body_size, uint16_t type,
                                         size_t &length);

} // namespace netlink

#endif
