/*
 * The routing table's ioctls (SIOCADDRT, SIOCDELRT): the IPv4 and IPv6
 * route records and the route flags.  After the kernel's <linux/route.h>
 * this header adds only what that one lacks.
 */
#ifndef __TINYRT_NET_ROUTE_H
#define __TINYRT_NET_ROUTE_H

#define __TINYRT_NEED_uintN_t
#include <tinyrt/types.h>
#include <sys/socket.h>
#include <netinet/in.h>

#ifndef _LINUX_ROUTE_H
/* Passed to the kernel by address, so the padding members are part of the layout and none may be
   dropped or moved. */
struct rtentry {
    unsigned long rt_pad1;
    struct sockaddr rt_dst;
    struct sockaddr rt_gateway;
    struct sockaddr rt_genmask;
    unsigned short rt_flags;
    short rt_pad2;
    unsigned long rt_pad3;
    /* This byte, rt_class and rt_pad4 fill four bytes together, which keeps rt_metric at its
       offset. */
    unsigned char rt_tos;
    unsigned char rt_class;
    short rt_pad4;
    /* Linux takes the metric plus one: 1 asks for metric 0, and 0 leaves it unset. */
    short rt_metric;
    char *rt_dev;
    unsigned long rt_mtu;
    unsigned long rt_window;
    unsigned short rt_irtt;
};
/* A plain macro: every later use of the word rt_mss in the including source turns into rt_mtu. */
#define rt_mss rt_mtu

/* Bits for rt_flags; a route through a gateway is RTF_UP | RTF_GATEWAY, 0x0003. */
#define RTF_UP 0x0001
#define RTF_GATEWAY 0x0002
#define RTF_HOST 0x0004
#define RTF_REINSTATE 0x0008
#define RTF_DYNAMIC 0x0010
#define RTF_MODIFIED 0x0020
#define RTF_MTU 0x0040
#define RTF_MSS RTF_MTU
#define RTF_WINDOW 0x0080
#define RTF_IRTT 0x0100
#define RTF_REJECT 0x0200
#endif /* _LINUX_ROUTE_H */

#define RTF_STATIC 0x0400
#define RTF_XRESOLVE 0x0800
#define RTF_NOFORWARD 0x1000
#define RTF_THROW 0x2000
#define RTF_NOPMTUDISC 0x4000

#ifndef _LINUX_IPV6_ROUTE_H
/* From here the flags lie above bit 15 and fit only the 32-bit rtmsg_flags: stored in the 16-bit
   rt_flags, RTF_DEFAULT would become 0. */
#define RTF_DEFAULT 0x00010000
#define RTF_ALLONLINK 0x00020000
#define RTF_ADDRCONF 0x00040000
#define RTF_PREFIX_RT 0x00080000
#define RTF_ANYCAST 0x00100000
#define RTF_NONEXTHOP 0x00200000
#define RTF_EXPIRES 0x00400000
#define RTF_ROUTEINFO 0x00800000
#define RTF_CACHE 0x01000000
#define RTF_FLOW 0x02000000
#define RTF_POLICY 0x04000000
#define RTF_LOCAL 0x80000000

/* The IPv6 counterpart of struct rtentry. It gives prefix lengths in bits instead of a mask, and
   the interface by index instead of by name. */
struct in6_rtmsg {
    struct in6_addr rtmsg_dst;
    struct in6_addr rtmsg_src;
    struct in6_addr rtmsg_gateway;
    uint32_t rtmsg_type;
    uint16_t rtmsg_dst_len;
    uint16_t rtmsg_src_len;
    uint32_t rtmsg_metric;
    unsigned long rtmsg_info;
    uint32_t rtmsg_flags;
    int rtmsg_ifindex;
};
#endif /* _LINUX_IPV6_ROUTE_H */

#endif
