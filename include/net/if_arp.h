/*
 * The address resolution protocol: its header, operations and hardware
 * types, and the records of the ARP ioctls (SIOCGARP, SIOCSARP,
 * SIOCDARP).  After the kernel's <linux/if_arp.h> this header adds only
 * what that one lacks.
 */
#ifndef __TINYRT_NET_IF_ARP_H
#define __TINYRT_NET_IF_ARP_H

#include <sys/socket.h>

#define MAX_ADDR_LEN 7

#ifndef _LINUX_IF_ARP_H
/* Values of ar_op, in host order: convert with htons before storing or comparing. */
#define ARPOP_REQUEST 1
#define ARPOP_REPLY 2
#define ARPOP_RREQUEST 3
#define ARPOP_RREPLY 4
#define ARPOP_InREQUEST 8
#define ARPOP_InREPLY 9
#define ARPOP_NAK 10

/* Only the fixed 8 bytes. The sender's hardware and protocol addresses and then the target's
   follow in the packet, with sizes given by ar_hln and ar_pln. For IPv4 over Ethernet these are 6
   and 4, so 2 * (6 + 4) = 20 bytes follow and the whole is 28. */
struct arphdr {
    unsigned short ar_hrd; /* network order, as the rest */
    unsigned short ar_pro;
    unsigned char ar_hln;
    unsigned char ar_pln;
    unsigned short ar_op;
};

/* Values of ar_hrd; Linux also reports them as the sa_family of an interface's hardware address. */
#define ARPHRD_NETROM 0
#define ARPHRD_ETHER 1
#define ARPHRD_EETHER 2
#define ARPHRD_AX25 3
#define ARPHRD_PRONET 4
#define ARPHRD_CHAOS 5
#define ARPHRD_IEEE802 6
#define ARPHRD_ARCNET 7
#define ARPHRD_APPLETLK 8
#define ARPHRD_DLCI 15
#define ARPHRD_ATM 19
#define ARPHRD_METRICOM 23
#define ARPHRD_IEEE1394 24
#define ARPHRD_EUI64 27
#define ARPHRD_INFINIBAND 32
#define ARPHRD_SLIP 256
#define ARPHRD_CSLIP 257
#define ARPHRD_SLIP6 258
#define ARPHRD_CSLIP6 259
#define ARPHRD_RSRVD 260
#define ARPHRD_ADAPT 264
#define ARPHRD_ROSE 270
#define ARPHRD_X25 271
#define ARPHRD_HWX25 272
#define ARPHRD_CAN 280
#define ARPHRD_PPP 512
#define ARPHRD_CISCO 513
/* The same number as ARPHRD_CISCO, so one switch cannot have a case for both. */
#define ARPHRD_HDLC ARPHRD_CISCO
#define ARPHRD_LAPB 516
#define ARPHRD_DDCMP 517
#define ARPHRD_RAWHDLC 518
#define ARPHRD_RAWIP 519
#define ARPHRD_TUNNEL 768
#define ARPHRD_TUNNEL6 769
#define ARPHRD_FRAD 770
#define ARPHRD_SKIP 771
#define ARPHRD_LOOPBACK 772
#define ARPHRD_LOCALTLK 773
#define ARPHRD_FDDI 774
#define ARPHRD_BIF 775
#define ARPHRD_SIT 776
#define ARPHRD_IPDDP 777
#define ARPHRD_IPGRE 778
#define ARPHRD_PIMREG 779
#define ARPHRD_HIPPI 780
#define ARPHRD_ASH 781
#define ARPHRD_ECONET 782
#define ARPHRD_IRDA 783
#define ARPHRD_FCPP 784
#define ARPHRD_FCAL 785
#define ARPHRD_FCPL 786
#define ARPHRD_FCFABRIC 787
#define ARPHRD_IEEE802_TR 800
#define ARPHRD_IEEE80211 801
#define ARPHRD_IEEE80211_PRISM 802
#define ARPHRD_IEEE80211_RADIOTAP 803
#define ARPHRD_IEEE802154 804
#define ARPHRD_IEEE802154_MONITOR 805
#define ARPHRD_PHONET 820
#define ARPHRD_PHONET_PIPE 821
#define ARPHRD_CAIF 822
#define ARPHRD_IP6GRE 823
#define ARPHRD_NETLINK 824
#define ARPHRD_6LOWPAN 825
#define ARPHRD_VSOCKMON 826
/* These two need an unsigned 16-bit field: read through a signed short, 0xFFFF becomes -1 and no
   longer compares equal. */
#define ARPHRD_VOID 0xFFFF
#define ARPHRD_NONE 0xFFFE

/* The kernel reads and writes this record by offset, so the order and sizes of its members must
   stay. arp_pa holds the protocol address, and arp_ha the hardware address in sa_data with its
   ARPHRD_* type in sa_family. */
struct arpreq {
    struct sockaddr arp_pa;
    struct sockaddr arp_ha;
    int arp_flags;
    struct sockaddr arp_netmask;
    /* As large as IFNAMSIZ in <net/if.h>: 15 characters and the terminator. */
    char arp_dev[16];
};

/* Single bits for arp_flags, to be joined with |: a permanent, published entry is 0x04 | 0x08 =
   0x0C. */
#define ATF_COM 0x02
#define ATF_PERM 0x04
#define ATF_PUBL 0x08
#define ATF_USETRAILERS 0x10
#define ATF_NETMASK 0x20
#define ATF_DONTPUB 0x40
#endif /* _LINUX_IF_ARP_H */

/* The next bit after ATF_DONTPUB, so it overlaps none of the flags above. */
#define ATF_MAGIC 0x80

#endif
