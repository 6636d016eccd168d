/*
 * The addresses of the network interfaces, from the kernel's routing
 * socket: one record per address (IPv4 and IPv6), and one of family
 * AF_PACKET per interface with its hardware address.
 */
#ifndef __TINYRT_IFADDRS_H
#define __TINYRT_IFADDRS_H

#include <sys/socket.h>

struct ifaddrs {
    struct ifaddrs *ifa_next;
    char *ifa_name;
    unsigned int ifa_flags;     /* the interface's IFF_* flags */
    struct sockaddr *ifa_addr;
    struct sockaddr *ifa_netmask;
    union {
        struct sockaddr *ifu_broadaddr; /* with IFF_BROADCAST */
        struct sockaddr *ifu_dstaddr;   /* with IFF_POINTOPOINT */
    } ifa_ifu;
    void *ifa_data;             /* always null here */
};
#ifndef ifa_broadaddr
#define ifa_broadaddr ifa_ifu.ifu_broadaddr
#endif
#ifndef ifa_dstaddr
#define ifa_dstaddr ifa_ifu.ifu_dstaddr
#endif

__TINYRT_BEGIN

/* 0 and the list in *list, or -1 with errno. */
int getifaddrs(struct ifaddrs **list);
void freeifaddrs(struct ifaddrs *list);

__TINYRT_END

#endif
