/*
 * ARP over Ethernet: the whole packet as one record.
 */
#ifndef __TINYRT_NETINET_IF_ETHER_H
#define __TINYRT_NETINET_IF_ETHER_H

#include <net/ethernet.h>
#include <net/if_arp.h>

struct ether_arp {
    struct arphdr ea_hdr;
    uint8_t arp_sha[ETH_ALEN];
    uint8_t arp_spa[4];
    uint8_t arp_tha[ETH_ALEN];
    uint8_t arp_tpa[4];
};
#define arp_hrd ea_hdr.ar_hrd
#define arp_pro ea_hdr.ar_pro
#define arp_hln ea_hdr.ar_hln
#define arp_pln ea_hdr.ar_pln
#define arp_op ea_hdr.ar_op

/* The Ethernet multicast address of an IPv4 group address (a pointer to
   its four bytes in network order), into six bytes at enaddr. */
#define ETHER_MAP_IP_MULTICAST(ipaddr, enaddr)                                       \
    do {                                                                             \
        (enaddr)[0] = 0x01;                                                          \
        (enaddr)[1] = 0x00;                                                          \
        (enaddr)[2] = 0x5e;                                                          \
        (enaddr)[3] = ((const uint8_t *)(ipaddr))[1] & 0x7f;                         \
        (enaddr)[4] = ((const uint8_t *)(ipaddr))[2];                                \
        (enaddr)[5] = ((const uint8_t *)(ipaddr))[3];                                \
    } while (0)

#endif
