/*
 * The IPv4 header, as Linux programs name it (struct iphdr) and as BSD
 * programs do (struct ip), with its flags, type-of-service values and
 * option numbers.  The machine is big-endian: the version comes first.
 * After the kernel's <linux/ip.h> this header leaves struct iphdr and the
 * IPTOS_ and IPOPT_ names to it.
 */
#ifndef __TINYRT_NETINET_IP_H
#define __TINYRT_NETINET_IP_H

#define __TINYRT_NEED_uintN_t
#include <tinyrt/types.h>
#include <netinet/in.h>

#ifndef _LINUX_IP_H
/* Twenty bytes without options. The fields wider than a byte are in network order, which is this
   machine's own order, so they can be read directly. A first byte of 0x45 gives version 4 and ihl
   5. */
struct iphdr {
    unsigned int version : 4;
    /* Counts 4-byte words, not bytes: 5 means a 20-byte header, and the largest value, 15, means
       60, which leaves the 40 bytes of MAX_IPOPTLEN for options. */
    unsigned int ihl : 4;
    uint8_t tos;
    uint16_t tot_len;
    uint16_t id;
    uint16_t frag_off;
    uint8_t ttl;
    uint8_t protocol;
    uint16_t check;
    uint32_t saddr;
    uint32_t daddr;
};

/* These are the older readings of the byte. The mask takes in bit 0x02, which the ECN masks below
   also claim, so IPTOS_MINCOST and IPTOS_ECN_ECT0 are the same value. */
#define IPTOS_TOS_MASK 0x1E
#define IPTOS_TOS(tos) ((tos) & IPTOS_TOS_MASK)
#define IPTOS_LOWDELAY 0x10
#define IPTOS_THROUGHPUT 0x08
#define IPTOS_RELIABILITY 0x04
#define IPTOS_MINCOST 0x02
#define IPTOS_PREC_MASK 0xE0
#define IPTOS_PREC(tos) ((tos) & IPTOS_PREC_MASK)
#define IPTOS_PREC_NETCONTROL 0xe0
#define IPTOS_PREC_INTERNETCONTROL 0xc0
#define IPTOS_PREC_CRITIC_ECP 0xa0
#define IPTOS_PREC_FLASHOVERRIDE 0x80
#define IPTOS_PREC_FLASH 0x60
#define IPTOS_PREC_IMMEDIATE 0x40
#define IPTOS_PREC_PRIORITY 0x20
#define IPTOS_PREC_ROUTINE 0x00

#define IPOPT_COPY 0x80
#define IPOPT_CLASS_MASK 0x60
#define IPOPT_NUMBER_MASK 0x1f
/* The three parts are masked but not shifted, so compare them with the constants below as they
   stand: for IPOPT_TIMESTAMP, 0x44, the class is 0x40 (IPOPT_MEASUREMENT) and the number is 4. */
#define IPOPT_COPIED(o) ((o) & IPOPT_COPY)
#define IPOPT_CLASS(o) ((o) & IPOPT_CLASS_MASK)
#define IPOPT_NUMBER(o) ((o) & IPOPT_NUMBER_MASK)
#define IPOPT_CONTROL 0x00
#define IPOPT_RESERVED1 0x20
#define IPOPT_MEASUREMENT 0x40
#define IPOPT_RESERVED2 0x60
#define IPOPT_END (0 | IPOPT_CONTROL)
#define IPOPT_NOOP (1 | IPOPT_CONTROL)
#define IPOPT_SEC (2 | IPOPT_CONTROL | IPOPT_COPY)
#define IPOPT_LSRR (3 | IPOPT_CONTROL | IPOPT_COPY)
#define IPOPT_TIMESTAMP (4 | IPOPT_MEASUREMENT)
#define IPOPT_RR (7 | IPOPT_CONTROL)
#define IPOPT_SID (8 | IPOPT_CONTROL | IPOPT_COPY)
#define IPOPT_SSRR (9 | IPOPT_CONTROL | IPOPT_COPY)
#define IPOPT_RA (20 | IPOPT_CONTROL | IPOPT_COPY)
/* Byte indexes inside an option: type, length, pointer. The pointer counts from 1, so its least
   value, IPOPT_MINOFF, names the first byte after those three. */
#define IPOPT_OPTVAL 0
#define IPOPT_OLEN 1
#define IPOPT_OFFSET 2
#define IPOPT_MINOFF 4
#define MAX_IPOPTLEN 40
#define IPOPT_NOP IPOPT_NOOP
#define IPOPT_EOL IPOPT_END
#define IPOPT_TS IPOPT_TIMESTAMP
#define IPOPT_TS_TSONLY 0
#define IPOPT_TS_TSANDADDR 1
#define IPOPT_TS_PRESPEC 3
#define IPVERSION 4
#define MAXTTL 255
#define IPDEFTTL 64
#endif /* _LINUX_IP_H */

/* The same twenty bytes as struct iphdr, but defined even when the kernel's header came first. */
struct ip {
    unsigned int ip_v : 4;
    unsigned int ip_hl : 4;
    uint8_t ip_tos;
    unsigned short ip_len;
    unsigned short ip_id;
    unsigned short ip_off;
    uint8_t ip_ttl;
    uint8_t ip_p;
    unsigned short ip_sum;
    struct in_addr ip_src;
    struct in_addr ip_dst;
};

/* Masks for ip_off: three flag bits over a 13-bit offset in 8-byte units. 0x2005 has IP_MF set and
   an offset of 5, which is byte 40 of the payload. */
#define IP_RF 0x8000
#define IP_DF 0x4000
#define IP_MF 0x2000
#define IP_OFFMASK 0x1fff
#define IP_MAXPACKET 65535
#define IPFRAGTTL 60
#define IPTTLDEC 1
#define IP_MSS 576

#define IPTOS_LOWCOST IPTOS_MINCOST
#define IPTOS_ECN_MASK 0x03
#define IPTOS_ECN(tos) ((tos) & IPTOS_ECN_MASK)
#define IPTOS_ECN_NOT_ECT 0x00
#define IPTOS_ECN_ECT1 0x01
#define IPTOS_ECN_ECT0 0x02
#define IPTOS_ECN_CE 0x03
/* DSCP is the upper six bits and ECN the lower two, both left in place: 0xb9 splits into 0xb8 and
   0x01. */
#define IPTOS_DSCP_MASK 0xfc
#define IPTOS_DSCP(tos) ((tos) & IPTOS_DSCP_MASK)
#define IPTOS_CLASS_MASK 0xe0
#define IPTOS_CLASS(tos) ((tos) & IPTOS_CLASS_MASK)
#define IPTOS_CLASS_CS0 0x00
#define IPTOS_CLASS_CS1 0x20
#define IPTOS_CLASS_CS2 0x40
#define IPTOS_CLASS_CS3 0x60
#define IPTOS_CLASS_CS4 0x80
#define IPTOS_CLASS_CS5 0xa0
#define IPTOS_CLASS_CS6 0xc0
#define IPTOS_CLASS_CS7 0xe0
#define IPTOS_CLASS_DEFAULT IPTOS_CLASS_CS0

#endif
