/*
 * Ethernet frames: addresses, the header and the frame types.  The ETH_*
 * names are written as the kernel's <linux/if_ether.h> writes them, and
 * struct ethhdr is left to that header when a program includes it too
 * (before or after this one).
 */
#ifndef __TINYRT_NET_ETHERNET_H
#define __TINYRT_NET_ETHERNET_H

#define __TINYRT_NEED_uintN_t
#include <tinyrt/types.h>

#ifndef _LINUX_IF_ETHER_H
/* When <linux/if_ether.h> is included later it tests this switch and, finding 0, leaves out its
   struct ethhdr, so the type is not defined twice. Its ETH_* macros do come again, which C allows
   only while the replacement text is the same: writing 65535 for 0xFFFFU here would bring a
   redefinition diagnostic. */
#define __UAPI_DEF_ETHHDR 0
#define ETH_ALEN 6
#define ETH_TLEN 2
#define ETH_HLEN 14
/* The frame lengths leave out the 4-byte check sequence: 60 is the 14-byte header and 46 bytes of
   data, 1514 the header and 1500. */
#define ETH_ZLEN 60
#define ETH_DATA_LEN 1500
#define ETH_FRAME_LEN 1514
#define ETH_FCS_LEN 4
#define ETH_MIN_MTU 68
#define ETH_MAX_MTU 0xFFFFU
#define ETH_P_LOOP 0x0060
#define ETH_P_PUP 0x0200
#define ETH_P_PUPAT 0x0201
#define ETH_P_IP 0x0800
#define ETH_P_X25 0x0805
#define ETH_P_ARP 0x0806
#define ETH_P_RARP 0x8035
#define ETH_P_ATALK 0x809B
#define ETH_P_AARP 0x80F3
#define ETH_P_8021Q 0x8100
#define ETH_P_IPX 0x8137
#define ETH_P_IPV6 0x86DD
#define ETH_P_PAUSE 0x8808
#define ETH_P_SLOW 0x8809
#define ETH_P_MPLS_UC 0x8847
#define ETH_P_MPLS_MC 0x8848
#define ETH_P_PPP_DISC 0x8863
#define ETH_P_PPP_SES 0x8864
#define ETH_P_PAE 0x888E
#define ETH_P_8021AD 0x88A8
#define ETH_P_LLDP 0x88CC
#define ETH_P_8021AH 0x88E7
#define ETH_P_1588 0x88F7
#define ETH_P_LOOPBACK 0x9000
/* A type field of at least this value (1536) names a protocol; a smaller one, up to 1500, is an
   802.3 length. */
#define ETH_P_802_3_MIN 0x0600
#define ETH_P_802_3 0x0001
#define ETH_P_AX25 0x0002
#define ETH_P_ALL 0x0003
#define ETH_P_802_2 0x0004
#define ETH_P_SNAP 0x0005
#define ETH_P_CAN 0x000C

struct ethhdr {
    unsigned char h_dest[ETH_ALEN];
    unsigned char h_source[ETH_ALEN];
    uint16_t h_proto; /* network order */
} __attribute__((__packed__));
#endif /* _LINUX_IF_ETHER_H */

struct ether_addr {
    uint8_t ether_addr_octet[ETH_ALEN];
} __attribute__((__packed__));

/* The same 14 bytes as struct ethhdr (6 + 6 + 2), but declared whichever header came first.
   Packed, it has alignment 1 and may be laid over a frame at an odd offset. */
struct ether_header {
    uint8_t ether_dhost[ETH_ALEN];
    uint8_t ether_shost[ETH_ALEN];
    uint16_t ether_type; /* network order */
} __attribute__((__packed__));

#define ETHERTYPE_PUP 0x0200
#define ETHERTYPE_SPRITE 0x0500
#define ETHERTYPE_IP 0x0800
#define ETHERTYPE_ARP 0x0806
#define ETHERTYPE_REVARP 0x8035
#define ETHERTYPE_AT 0x809B
#define ETHERTYPE_AARP 0x80F3
#define ETHERTYPE_VLAN 0x8100
#define ETHERTYPE_IPX 0x8137
#define ETHERTYPE_IPV6 0x86dd
#define ETHERTYPE_LOOPBACK 0x9000
#define ETHERTYPE_TRAIL 0x1000
#define ETHERTYPE_NTRAILER 16

#define ETHER_ADDR_LEN ETH_ALEN
#define ETHER_TYPE_LEN 2
#define ETHER_CRC_LEN 4
#define ETHER_HDR_LEN ETH_HLEN
/* Unlike ETH_ZLEN and ETH_FRAME_LEN, these two count the check sequence: 60 + 4 = 64 and 1514 + 4
   = 1518. */
#define ETHER_MIN_LEN (ETH_ZLEN + ETHER_CRC_LEN)
#define ETHER_MAX_LEN (ETH_FRAME_LEN + ETHER_CRC_LEN)
/* Evaluates its argument twice, so pass nothing with side effects. */
#define ETHER_IS_VALID_LEN(length) ((length) >= ETHER_MIN_LEN && (length) <= ETHER_MAX_LEN)
#define ETHERMTU ETH_DATA_LEN
#define ETHERMIN (ETHER_MIN_LEN - ETHER_HDR_LEN - ETHER_CRC_LEN)

#endif
