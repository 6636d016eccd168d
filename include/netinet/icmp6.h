/*
 * ICMP for IPv6: the header, its types and codes, the socket's type
 * filter, and the neighbour discovery messages and options.
 */
#ifndef __TINYRT_NETINET_ICMP6_H
#define __TINYRT_NETINET_ICMP6_H

#define __TINYRT_NEED_uintN_t
#include <tinyrt/types.h>
#include <netinet/in.h>

/* A socket option of level IPPROTO_ICMPV6, whose value is a struct icmp6_filter. */
#define ICMP6_FILTER 1

/* One bit for each of the 256 types, 32 to a word. Type 135 is in word 135 >> 5 = 4, at bit 135 &
   31 = 7. */
struct icmp6_filter {
    uint32_t icmp6_filt[8];
};

/* A set bit blocks the type. */
#define ICMP6_FILTER_WILLPASS(type, filterp) \
    ((((filterp)->icmp6_filt[(type) >> 5]) & (1U << ((type) & 31))) == 0)
/* The type must be 0 to 255, since a larger one indexes past the eight words. It is evaluated
   twice, here and in the other macros that take a type. */
#define ICMP6_FILTER_WILLBLOCK(type, filterp) \
    ((((filterp)->icmp6_filt[(type) >> 5]) & (1U << ((type) & 31))) != 0)
/* Changes only the record in memory; the socket's filter changes when the record is given to
   setsockopt. */
#define ICMP6_FILTER_SETPASS(type, filterp) \
    ((((filterp)->icmp6_filt[(type) >> 5]) &= ~(1U << ((type) & 31))))
#define ICMP6_FILTER_SETBLOCK(type, filterp) \
    ((((filterp)->icmp6_filt[(type) >> 5]) |= (1U << ((type) & 31))))
/* The do-while makes the loop one statement, so it can stand in an unbraced if. filterp is
   evaluated on each of the eight rounds and must not use a variable named __i, which the macro's
   own would hide. */
#define ICMP6_FILTER_SETPASSALL(filterp)                         \
    do {                                                         \
        int __i;                                                 \
        for (__i = 0; __i < 8; __i++)                            \
            (filterp)->icmp6_filt[__i] = 0;                      \
    } while (0)
/* To let a few types through, call this first and ICMP6_FILTER_SETPASS after it; the other order
   blocks them again. Passing 136 afterwards clears bit 8 of word 4, leaving 0xfffffeff there. */
#define ICMP6_FILTER_SETBLOCKALL(filterp)                        \
    do {                                                         \
        int __i;                                                 \
        for (__i = 0; __i < 8; __i++)                            \
            (filterp)->icmp6_filt[__i] = 0xffffffffU;            \
    } while (0)

/* The 8 bytes that begin each message. The last four depend on the type, and the union shows them
   as one word, two halves or four bytes. */
struct icmp6_hdr {
    uint8_t icmp6_type;
    uint8_t icmp6_code;
    uint16_t icmp6_cksum;
    union {
        uint32_t icmp6_un_data32[1];
        uint16_t icmp6_un_data16[2];
        uint8_t icmp6_un_data8[4];
    } icmp6_dataun;
};
#define icmp6_data32 icmp6_dataun.icmp6_un_data32
#define icmp6_data16 icmp6_dataun.icmp6_un_data16
#define icmp6_data8 icmp6_dataun.icmp6_un_data8
/* These names share the same four bytes, so only those that belong to the message's type mean
   anything: icmp6_id and icmp6_seq are the two halves of what icmp6_mtu reads as one word. */
#define icmp6_pptr icmp6_data32[0]
#define icmp6_mtu icmp6_data32[0]
#define icmp6_id icmp6_data16[0]
#define icmp6_seq icmp6_data16[1]
#define icmp6_maxdelay icmp6_data16[0]

#define ICMP6_DST_UNREACH 1
#define ICMP6_PACKET_TOO_BIG 2
#define ICMP6_TIME_EXCEEDED 3
#define ICMP6_PARAM_PROB 4
/* Tells informational types from errors: 128 & 0x80 is set, while 3 & 0x80 is 0. */
#define ICMP6_INFOMSG_MASK 0x80
#define ICMP6_ECHO_REQUEST 128
#define ICMP6_ECHO_REPLY 129
#define MLD_LISTENER_QUERY 130
#define MLD_LISTENER_REPORT 131
#define MLD_LISTENER_REDUCTION 132

/* Codes start again at 0 for each type, so a code says nothing until icmp6_type has been checked. */
#define ICMP6_DST_UNREACH_NOROUTE 0
#define ICMP6_DST_UNREACH_ADMIN 1
#define ICMP6_DST_UNREACH_BEYONDSCOPE 2
#define ICMP6_DST_UNREACH_ADDR 3
#define ICMP6_DST_UNREACH_NOPORT 4
#define ICMP6_TIME_EXCEED_TRANSIT 0
#define ICMP6_TIME_EXCEED_REASSEMBLY 1
#define ICMP6_PARAMPROB_HEADER 0
#define ICMP6_PARAMPROB_NEXTHEADER 1
#define ICMP6_PARAMPROB_OPTION 2

/* 24 bytes: the common header, with the delay in its last four, and the group address. */
struct mld_hdr {
    struct icmp6_hdr mld_icmp6_hdr;
    struct in6_addr mld_addr;
};
#define mld_type mld_icmp6_hdr.icmp6_type
#define mld_code mld_icmp6_hdr.icmp6_code
#define mld_cksum mld_icmp6_hdr.icmp6_cksum
#define mld_maxdelay mld_icmp6_hdr.icmp6_data16[0]
#define mld_reserved mld_icmp6_hdr.icmp6_data16[1]

#define ND_ROUTER_SOLICIT 133
#define ND_ROUTER_ADVERT 134
#define ND_NEIGHBOR_SOLICIT 135
#define ND_NEIGHBOR_ADVERT 136
#define ND_REDIRECT 137

struct nd_router_solicit {
    struct icmp6_hdr nd_rs_hdr;
};
#define nd_rs_type nd_rs_hdr.icmp6_type
#define nd_rs_code nd_rs_hdr.icmp6_code
#define nd_rs_cksum nd_rs_hdr.icmp6_cksum
#define nd_rs_reserved nd_rs_hdr.icmp6_data32[0]

/* 16 bytes, after which the options begin, each with a struct nd_opt_hdr. */
struct nd_router_advert {
    struct icmp6_hdr nd_ra_hdr;
    uint32_t nd_ra_reachable;
    uint32_t nd_ra_retransmit;
};
#define nd_ra_type nd_ra_hdr.icmp6_type
#define nd_ra_code nd_ra_hdr.icmp6_code
#define nd_ra_cksum nd_ra_hdr.icmp6_cksum
/* The header's last four bytes are split three ways without overlap: hop limit in byte 0, flags in
   byte 1, lifetime in bytes 2 and 3. */
#define nd_ra_curhoplimit nd_ra_hdr.icmp6_data8[0]
#define nd_ra_flags_reserved nd_ra_hdr.icmp6_data8[1]
#define nd_ra_router_lifetime nd_ra_hdr.icmp6_data16[1]
#define ND_RA_FLAG_MANAGED 0x80
#define ND_RA_FLAG_OTHER 0x40
#define ND_RA_FLAG_HOME_AGENT 0x20

struct nd_neighbor_solicit {
    struct icmp6_hdr nd_ns_hdr;
    struct in6_addr nd_ns_target;
};
#define nd_ns_type nd_ns_hdr.icmp6_type
#define nd_ns_code nd_ns_hdr.icmp6_code
#define nd_ns_cksum nd_ns_hdr.icmp6_cksum
#define nd_ns_reserved nd_ns_hdr.icmp6_data32[0]

struct nd_neighbor_advert {
    struct icmp6_hdr nd_na_hdr;
    struct in6_addr nd_na_target;
};
#define nd_na_type nd_na_hdr.icmp6_type
#define nd_na_code nd_na_hdr.icmp6_code
#define nd_na_cksum nd_na_hdr.icmp6_cksum
#define nd_na_flags_reserved nd_na_hdr.icmp6_data32[0]
/* network order, on a big-endian machine */
#define ND_NA_FLAG_ROUTER 0x80000000
/* Masks for the whole 32-bit nd_na_flags_reserved as it lies in the packet, without ntohl; a
   solicited, overriding answer has 0x60000000. */
#define ND_NA_FLAG_SOLICITED 0x40000000
#define ND_NA_FLAG_OVERRIDE 0x20000000

/* 40 bytes: the header, the better next hop, then the destination it is for. */
struct nd_redirect {
    struct icmp6_hdr nd_rd_hdr;
    struct in6_addr nd_rd_target;
    struct in6_addr nd_rd_dst;
};
#define nd_rd_type nd_rd_hdr.icmp6_type
#define nd_rd_code nd_rd_hdr.icmp6_code
#define nd_rd_cksum nd_rd_hdr.icmp6_cksum
#define nd_rd_reserved nd_rd_hdr.icmp6_data32[0]

/* Starts each option. nd_opt_len counts these two bytes too, so the next option is nd_opt_len * 8
   bytes on: an Ethernet address option is 2 + 6 bytes, length 1. A loop over options must stop at
   length 0, or it never advances. */
struct nd_opt_hdr {
    uint8_t nd_opt_type;
    uint8_t nd_opt_len; /* in 8-byte units */
};
#define ND_OPT_SOURCE_LINKADDR 1
#define ND_OPT_TARGET_LINKADDR 2
#define ND_OPT_PREFIX_INFORMATION 3
#define ND_OPT_REDIRECTED_HEADER 4
#define ND_OPT_MTU 5
#define ND_OPT_RTR_ADV_INTERVAL 7
#define ND_OPT_HOME_AGENT_INFO 8

/* 4 + 3 * 4 + 16 = 32 bytes, so nd_opt_pi_len is 4. */
struct nd_opt_prefix_info {
    uint8_t nd_opt_pi_type;
    uint8_t nd_opt_pi_len;
    /* In bits, unlike nd_opt_pi_len. */
    uint8_t nd_opt_pi_prefix_len;
    uint8_t nd_opt_pi_flags_reserved;
    uint32_t nd_opt_pi_valid_time;
    uint32_t nd_opt_pi_preferred_time;
    uint32_t nd_opt_pi_reserved2;
    struct in6_addr nd_opt_pi_prefix;
};
#define ND_OPT_PI_FLAG_ONLINK 0x80
#define ND_OPT_PI_FLAG_AUTO 0x40
#define ND_OPT_PI_FLAG_RADDR 0x20

/* The first 8 bytes only; the packet that caused the redirect follows, and nd_opt_rh_len covers
   both. */
struct nd_opt_rd_hdr {
    uint8_t nd_opt_rh_type;
    uint8_t nd_opt_rh_len;
    uint16_t nd_opt_rh_reserved1;
    uint32_t nd_opt_rh_reserved2;
};

/* 8 bytes in all, so nd_opt_mtu_len is 1. */
struct nd_opt_mtu {
    uint8_t nd_opt_mtu_type;
    uint8_t nd_opt_mtu_len;
    uint16_t nd_opt_mtu_reserved;
    uint32_t nd_opt_mtu_mtu;
};

#endif
