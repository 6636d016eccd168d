/*
 * The IPv6 header and its extension headers.
 */
#ifndef __TINYRT_NETINET_IP6_H
#define __TINYRT_NETINET_IP6_H

#define __TINYRT_NEED_uintN_t
#include <tinyrt/types.h>
#include <netinet/in.h>

struct ip6_hdrctl {
    uint32_t ip6_un1_flow; /* version 4 bits, class 8, flow label 20 */
    /* Counts the bytes after the fixed 40-byte header, extension headers included. */
    uint16_t ip6_un1_plen;
    uint8_t ip6_un1_nxt;
    uint8_t ip6_un1_hlim;
};

struct ip6_hdr {
    /* Both members start at the same byte, so the version can be tested without loading the whole
       word: ip6_vfc >> 4 is 6 when the byte is 0x60. */
    union {
        struct ip6_hdrctl ip6_un1;
        uint8_t ip6_un2_vfc; /* version 4 bits, top of the class 4 */
    } ip6_ctlun;
    struct in6_addr ip6_src;
    struct in6_addr ip6_dst;
};
#define ip6_vfc ip6_ctlun.ip6_un2_vfc
#define ip6_flow ip6_ctlun.ip6_un1.ip6_un1_flow
#define ip6_plen ip6_ctlun.ip6_un1.ip6_un1_plen
#define ip6_nxt ip6_ctlun.ip6_un1.ip6_un1_nxt
#define ip6_hlim ip6_ctlun.ip6_un1.ip6_un1_hlim
#define ip6_hops ip6_ctlun.ip6_un1.ip6_un1_hlim

/* The start shared by the hop-by-hop, destination and routing headers. The next header lies
   (ip6e_len + 1) * 8 bytes on, so a length of 0 means 8 bytes and 1 means 16. */
struct ip6_ext {
    uint8_t ip6e_nxt;
    uint8_t ip6e_len;
};

struct ip6_hbh {
    uint8_t ip6h_nxt;
    uint8_t ip6h_len; /* in 8-byte units, less the first */
};

struct ip6_dest {
    uint8_t ip6d_nxt;
    uint8_t ip6d_len;
};

struct ip6_rthdr {
    uint8_t ip6r_nxt;
    uint8_t ip6r_len;
    uint8_t ip6r_type;
    uint8_t ip6r_segleft;
};

/* The addresses follow these 8 bytes, and each adds 2 to ip6r0_len. */
struct ip6_rthdr0 {
    uint8_t ip6r0_nxt;
    uint8_t ip6r0_len;
    uint8_t ip6r0_type;
    uint8_t ip6r0_segleft;
    uint8_t ip6r0_reserved;
    uint8_t ip6r0_slmap[3];
};
#define IPV6_RTHDR_TYPE_0 0

/* Fixed at 8 bytes: the second byte is reserved, not a length, so the ip6_ext step must not be
   used here. */
struct ip6_frag {
    uint8_t ip6f_nxt;
    uint8_t ip6f_reserved;
    uint16_t ip6f_offlg;
    uint32_t ip6f_ident;
};
/* The offset's unit is 8 bytes and it sits above three low bits, so the masked value is already in
   bytes: 0x05a9 gives 1448 with more fragments to come. */
#define IP6F_OFF_MASK 0xfff8
#define IP6F_RESERVED_MASK 0x0006
#define IP6F_MORE_FRAG 0x0001

struct ip6_opt {
    uint8_t ip6o_type;
    uint8_t ip6o_len;
};
/* The top two bits tell a node what to do with an option it does not know: IP6OPT_JUMBO, 0xc2,
   gives IP6OPT_TYPE_ICMP. */
#define IP6OPT_TYPE(o) ((o) & 0xc0)
#define IP6OPT_TYPE_SKIP 0x00
#define IP6OPT_TYPE_DISCARD 0x40
#define IP6OPT_TYPE_FORCEICMP 0x80
#define IP6OPT_TYPE_ICMP 0xc0
#define IP6OPT_TYPE_MUTABLE 0x20
#define IP6OPT_PAD1 0
#define IP6OPT_PADN 1
#define IP6OPT_JUMBO 0xc2
#define IP6OPT_NSAP_ADDR 0xc3
#define IP6OPT_TUNNEL_LIMIT 0x04
#define IP6OPT_ROUTER_ALERT 0x05
#define IP6OPT_JUMBO_LEN 6

#endif
