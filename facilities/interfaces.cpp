// Interface names and indexes through the interface ioctls, and the
// lists of interfaces and addresses from the routing socket.
#include <errno.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netpacket/packet.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "facilities/netlink.h"

using name_record = struct if_nameindex;

namespace {

// One interface ioctl on a socket of its own; 0 or an errno value.
int interface_call(unsigned long request, ifreq &r)
{
    int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    // With the socket open, errno is kept across ioctl and close, because the result goes back as
    // a return value and the callers set errno themselves.
    int saved = errno, error = 0;
    if (ioctl(fd, request, &r) < 0)
        error = errno;
    close(fd);
    errno = saved;
    return error;
}

// Context of add_name while if_nameindex builds its array. Once records is allocated, count stays
// below room, so the terminating record always has a slot.
struct name_list {
    name_record *records;
    size_t count, room;
};

// Visitor for netlink::dump: 0 goes on to the next message, also past one that is skipped, and an
// errno value ends the dump.
int add_name(const netlink::message_header &m, const void *body, size_t size, void *context)
{
    auto &list = *static_cast<name_list *>(context);
    size_t length;
    const void *name = netlink::find_attribute(body, size, sizeof(netlink::link_info), netlink::link_name,
                                              length);
    if (m.type != netlink::new_link || size < sizeof(netlink::link_info) || !name)
        return 0;
    // The + 1 keeps a slot for the terminator: room starts at 8, and with seven records held 7 + 1
    // >= 8 doubles it to 16. A failed realloc leaves the old array in the list, where if_nameindex
    // frees it.
    if (list.count + 1 >= list.room) {
        size_t more = list.room ? list.room * 2 : 8;
        auto *bigger = static_cast<name_record *>(realloc(list.records, more * sizeof(name_record)));
        if (!bigger)
            return ENOMEM;
        list.records = bigger;
        list.room = more;
    }
    char *copy = static_cast<char *>(malloc(IF_NAMESIZE));
    if (!copy)
        return ENOMEM;
    // The name is scanned no further than its attribute reaches: "eth0" with its zero has length 5
    // and gives 4. From IF_NAMESIZE up, it is cut to IF_NAMESIZE - 1 bytes, which leaves room for
    // the zero.
    length = strnlen(static_cast<const char *>(name), length < IF_NAMESIZE ? length : IF_NAMESIZE - 1);
    memcpy(copy, name, length);
    copy[length] = 0;
    list.records[list.count].if_index = static_cast<const netlink::link_info *>(body)->index;
    // The record is counted only now that its name exists, so after a failed malloc the terminator
    // falls right behind the last whole record.
    list.records[list.count++].if_name = copy;
    return 0;
}

// An entry of getifaddrs's list with room for its addresses and name.
union any_address {
    sockaddr plain;
    sockaddr_in v4;
    sockaddr_in6 v6;
    sockaddr_ll link;
};

// One allocation holds the record and all it points to. The record must stay the first member:
// link_of casts an ifaddrs pointer back to an entry, and freeifaddrs frees the block through it.
struct entry {
    ifaddrs record;
    any_address address, mask, other;
    char name[IF_NAMESIZE];
};

// last points at the null pointer that the next entry replaces: first while the list is empty,
// then the ifa_next of the newest entry. A copy of an empty list would still append to the
// original's first.
struct address_list {
    ifaddrs *first, **last;
};

// Appends a zeroed entry, so its ifa_next, its address pointers and the end of its name need no
// setting. Returns null, with the list unchanged, when memory runs out.
entry *new_entry(address_list &list, const char *name, size_t length, unsigned flags)
{
    auto *e = static_cast<entry *>(calloc(1, sizeof(entry)));
    if (!e)
        return nullptr;
    length = strnlen(name, length < IF_NAMESIZE ? length : IF_NAMESIZE - 1);
    memcpy(e->name, name, length);
    e->record.ifa_name = e->name;
    e->record.ifa_flags = flags;
    *list.last = &e->record;
    list.last = &e->record.ifa_next;
    return e;
}

// Visitor for the first dump of getifaddrs: one AF_PACKET entry for each named link.
int add_link(const netlink::message_header &m, const void *body, size_t size, void *context)
{
    auto &list = *static_cast<address_list *>(context);
    auto *info = static_cast<const netlink::link_info *>(body);
    size_t length, hardware_length;
    const void *name = netlink::find_attribute(body, size, sizeof *info, netlink::link_name, length);
    if (m.type != netlink::new_link || size < sizeof *info || !name)
        return 0;
    entry *e = new_entry(list, static_cast<const char *>(name), length, info->flags);
    if (!e)
        return ENOMEM;
    // Set before the hardware address is looked for, so that a link without one still has an
    // ifa_addr and can be found by link_of.
    e->address.link.sll_family = AF_PACKET;
    e->address.link.sll_ifindex = info->index;
    e->address.link.sll_hatype = info->type;
    e->record.ifa_addr = &e->address.plain;
    const uint16_t kinds[] = {netlink::link_address, netlink::link_broadcast};
    any_address *places[] = {&e->address, &e->other};
    for (int i = 0; i < 2; i++) {
        const void *hardware = netlink::find_attribute(body, size, sizeof *info, kinds[i], hardware_length);
        // An address longer than sll_addr is left out, not cut. A 6-byte Ethernet address fits its
        // 8 bytes, a 20-byte one does not, and sll_halen then stays 0.
        if (!hardware || hardware_length > sizeof places[i]->link.sll_addr)
            continue;
        places[i]->link.sll_family = AF_PACKET;
        places[i]->link.sll_ifindex = info->index;
        places[i]->link.sll_hatype = info->type;
        places[i]->link.sll_halen = hardware_length;
        memcpy(places[i]->link.sll_addr, hardware, hardware_length);
        if (i == 1)
            e->record.ifa_broadaddr = &e->other.plain;
    }
    return 0;
}

// The link entry of an interface index, made by add_link.
const entry *link_of(const address_list &list, unsigned index)
{
    for (ifaddrs *i = list.first; i; i = i->ifa_next) {
        auto *e = reinterpret_cast<const entry *>(i);
        // The list also holds the IPv4 and IPv6 entries made so far. The family is tested first,
        // as sll_ifindex means something only in an AF_PACKET address.
        if (e->address.plain.sa_family == AF_PACKET && static_cast<unsigned>(e->address.link.sll_ifindex) == index)
            return e;
    }
    return nullptr;
}

// Every family but AF_INET is taken as IPv6 and reads 16 bytes, so callers must filter the family
// first, as add_address does. The rest of the address must already be zero.
void put_address(any_address &a, int family, const void *bytes, unsigned index)
{
    a.plain.sa_family = family;
    if (family == AF_INET) {
        memcpy(&a.v4.sin_addr, bytes, 4);
        return;
    }
    memcpy(&a.v6.sin6_addr, bytes, 16);
    // Link-local addresses (fe80::/10, ff02::/16) need their interface.
    const unsigned char *b = a.v6.sin6_addr.s6_addr;
    // The masks leave the free bits out: fe80 to febf match, fec0 does not, and ff12 matches as
    // ff02 does.
    if ((b[0] == 0xfe && (b[1] & 0xc0) == 0x80) || (b[0] == 0xff && (b[1] & 0x0f) == 2))
        a.v6.sin6_scope_id = index;
}

// Visitor for the second dump of getifaddrs. It needs the link entries already in the list, for
// the name and flags of each address.
int add_address(const netlink::message_header &m, const void *body, size_t size, void *context)
{
    auto &list = *static_cast<address_list *>(context);
    auto *info = static_cast<const netlink::address_info *>(body);
    if (m.type != netlink::new_address || size < sizeof *info ||
        (info->family != AF_INET && info->family != AF_INET6))
        return 0;
    size_t width = info->family == AF_INET ? 4 : 16, length, local_length, label_length, other_length;
    const void *address = netlink::find_attribute(body, size, sizeof *info, netlink::address_address, length);
    const void *local = netlink::find_attribute(body, size, sizeof *info, netlink::address_local, local_length);
    if (local && local_length == width) {
        // The local end is the address; the other is the peer's on a
        // point-to-point link (the address itself elsewhere), unless a
        // broadcast address stands in its place.
        const void *peer = address && length == width ? address : nullptr;
        address = local;
        length = local_length;
        // From here on local holds the peer's address or null, and address the local end.
        local = peer;
    } else {
        local = nullptr;
    }
    // The prefix limit also keeps the mask loop inside its 16 bytes: at most 32 bits for IPv4 and
    // 128 for IPv6.
    if (!address || length != width || info->prefix_length > width * 8)
        return 0;
    // An index without a link entry is no error: the address is still listed, with an empty name
    // and no flags.
    const entry *link = link_of(list, info->index);
    const void *label = netlink::find_attribute(body, size, sizeof *info, netlink::address_label, label_length);
    const char *name = link ? link->name : "";
    label_length = link ? IF_NAMESIZE : 0;
    if (label && info->family == AF_INET)
        name = static_cast<const char *>(label);
    entry *e = new_entry(list, name, label_length, link ? link->record.ifa_flags : 0);
    if (!e)
        return ENOMEM;
    put_address(e->address, info->family, address, info->index);
    e->record.ifa_addr = &e->address.plain;
    unsigned char mask[16] = {};
    // Sets the leading bits, highest first. A prefix of 20 fills two bytes with 0xff and sets four
    // bits of the third, 0xf0, which is 255.255.240.0.
    for (unsigned bit = 0; bit < info->prefix_length; bit++)
        mask[bit / 8] |= 0x80 >> bit % 8;
    put_address(e->mask, info->family, mask, 0);
    e->record.ifa_netmask = &e->mask.plain;
    const void *other = netlink::find_attribute(body, size, sizeof *info, netlink::address_broadcast, other_length);
    // ifa_broadaddr and ifa_dstaddr share one union member on Linux, so a broadcast address and a
    // peer cannot both be given. The broadcast address wins, and with neither the pointer stays
    // null.
    if (!other) {
        other = local;
        other_length = width;
    }
    if (other && other_length == width) {
        put_address(e->other, info->family, other, info->index);
        e->record.ifa_broadaddr = &e->other.plain;
    }
    return 0;
}

} // namespace

extern "C" {

unsigned int if_nametoindex(const char *name)
{
    ifreq r = {};
    size_t length = strlen(name);
    // A longer name cannot be an interface's and would not fit ifr_name with its zero, so it is
    // answered without asking the kernel.
    if (length >= IFNAMSIZ) {
        errno = ENODEV;
        return 0;
    }
    memcpy(r.ifr_name, name, length);
    if (int error = interface_call(SIOCGIFINDEX, r)) {
        errno = error;
        return 0;
    }
    return r.ifr_ifindex;
}

char *if_indextoname(unsigned int index, char *name)
{
    ifreq r = {};
    r.ifr_ifindex = index;
    if (int error = interface_call(SIOCGIFNAME, r)) {
        // The ioctl reports an unknown index as ENODEV, while POSIX gives ENXIO for
        // if_indextoname.
        errno = error == ENODEV ? ENXIO : error;
        return nullptr;
    }
    memcpy(name, r.ifr_name, IF_NAMESIZE);
    name[IF_NAMESIZE - 1] = 0;
    return name;
}

void if_freenameindex(name_record *list)
{
    if (!list)
        return;
    // The end is the record with a null if_name, so a partly built list can be freed here too once
    // it is terminated.
    for (name_record *r = list; r->if_name; r++)
        free(r->if_name);
    free(list);
}

name_record *if_nameindex(void)
{
    name_list list = {nullptr, 0, 0};
    int error = netlink::dump(netlink::get_link, AF_UNSPEC, add_name, &list);
    // A dump without a single named link leaves records null. That is an empty list and not a
    // failure, so one record is allocated for the terminator alone.
    if (!error && !list.records && !(list.records = static_cast<name_record *>(malloc(sizeof *list.records))))
        error = ENOMEM;
    // Written on failure as well, because if_freenameindex needs it to stop.
    if (list.records)
        list.records[list.count] = {0, nullptr};
    if (error) {
        if_freenameindex(list.records);
        errno = error;
        return nullptr;
    }
    return list.records;
}

void freeifaddrs(ifaddrs *list)
{
    while (list) {
        // The link is read before the free, as it lies inside the block being freed.
        ifaddrs *next = list->ifa_next;
        free(list);
        list = next;
    }
}

int getifaddrs(ifaddrs **result)
{
    address_list list = {nullptr, nullptr};
    list.last = &list.first;
    // Links come first, because add_address looks up their entries. Both dumps append to the same
    // list.
    int error = netlink::dump(netlink::get_link, AF_UNSPEC, add_link, &list);
    if (!error)
        error = netlink::dump(netlink::get_address, AF_UNSPEC, add_address, &list);
    if (error) {
        // Entries made before the failure are released, and the caller's pointer is left
        // untouched.
        freeifaddrs(list.first);
        errno = error;
        return -1;
    }
    *result = list.first;
    return 0;
}

} // extern "C"
