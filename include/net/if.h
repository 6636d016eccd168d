/*
 * Network interfaces: names and indexes, and the records of the
 * interface ioctls (SIOCGIFFLAGS and friends, in <sys/ioctl.h>).
 *
 * A program may include the kernel's <linux/if.h> too, before or after
 * this header: what the kernel's header defines is left to it when it
 * came first, and the kernel's own __UAPI_DEF_IF_* switches keep it from
 * defining again what this header did.  Only the kernel's header has
 * IFF_LOWER_UP, IFF_DORMANT and IFF_ECHO.
 */
#ifndef __TINYRT_NET_IF_H
#define __TINYRT_NET_IF_H

#include <sys/socket.h>

#define IF_NAMESIZE 16

#ifndef _LINUX_IF_H
#define __UAPI_DEF_IF_IFCONF 0
#define __UAPI_DEF_IF_IFMAP 0
#define __UAPI_DEF_IF_IFNAMSIZ 0
#define __UAPI_DEF_IF_IFREQ 0
#define __UAPI_DEF_IF_NET_DEVICE_FLAGS 0

#define IFNAMSIZ IF_NAMESIZE

#define IFF_UP 0x1
#define IFF_BROADCAST 0x2
#define IFF_DEBUG 0x4
#define IFF_LOOPBACK 0x8
#define IFF_POINTOPOINT 0x10
#define IFF_NOTRAILERS 0x20
#define IFF_RUNNING 0x40
#define IFF_NOARP 0x80
#define IFF_PROMISC 0x100
#define IFF_ALLMULTI 0x200
#define IFF_MASTER 0x400
#define IFF_SLAVE 0x800
#define IFF_MULTICAST 0x1000
#define IFF_PORTSEL 0x2000
#define IFF_AUTOMEDIA 0x4000
#define IFF_DYNAMIC 0x8000

struct ifmap {
    unsigned long mem_start;
    unsigned long mem_end;
    unsigned short base_addr;
    unsigned char irq;
    unsigned char dma;
    unsigned char port;
};

#define IFHWADDRLEN 6

struct ifreq {
    union {
        char ifrn_name[IFNAMSIZ];
    } ifr_ifrn;
    union {
        struct sockaddr ifru_addr;
        struct sockaddr ifru_dstaddr;
        struct sockaddr ifru_broadaddr;
        struct sockaddr ifru_netmask;
        struct sockaddr ifru_hwaddr;
        short ifru_flags;
        int ifru_ivalue;
        int ifru_mtu;
        struct ifmap ifru_map;
        char ifru_slave[IFNAMSIZ];
        char ifru_newname[IFNAMSIZ];
        void *ifru_data;
    } ifr_ifru;
};

/* The same replacement text as the kernel's, so that both may stand. */
#define ifr_name ifr_ifrn.ifrn_name
#define ifr_hwaddr ifr_ifru.ifru_hwaddr
#define ifr_addr ifr_ifru.ifru_addr
#define ifr_dstaddr ifr_ifru.ifru_dstaddr
#define ifr_broadaddr ifr_ifru.ifru_broadaddr
#define ifr_netmask ifr_ifru.ifru_netmask
#define ifr_flags ifr_ifru.ifru_flags
#define ifr_metric ifr_ifru.ifru_ivalue
#define ifr_mtu ifr_ifru.ifru_mtu
#define ifr_map ifr_ifru.ifru_map
#define ifr_slave ifr_ifru.ifru_slave
#define ifr_data ifr_ifru.ifru_data
#define ifr_ifindex ifr_ifru.ifru_ivalue
#define ifr_bandwidth ifr_ifru.ifru_ivalue
#define ifr_qlen ifr_ifru.ifru_ivalue
#define ifr_newname ifr_ifru.ifru_newname

struct ifconf {
    int ifc_len;
    union {
        char *ifcu_buf;
        struct ifreq *ifcu_req;
    } ifc_ifcu;
};
#define ifc_buf ifc_ifcu.ifcu_buf
#define ifc_req ifc_ifcu.ifcu_req
#endif /* _LINUX_IF_H */

struct if_nameindex {
    unsigned int if_index;
    char *if_name;
};

__TINYRT_BEGIN

/* 0 (errno ENODEV) for a name no interface has. */
unsigned int if_nametoindex(const char *name);
/* name must have room for IF_NAMESIZE bytes; null (errno ENXIO) for an
   index no interface has. */
char *if_indextoname(unsigned int index, char *name);
/* Every interface, ended by a record of index 0 and a null name; one
   block, freed with if_freenameindex.  Null with errno on failure. */
struct if_nameindex *if_nameindex(void);
void if_freenameindex(struct if_nameindex *list);

__TINYRT_END

#endif
