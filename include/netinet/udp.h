/*
 * The UDP header, with the BSD field names (uh_*) and the Linux ones
 * (source, dest, len, check) over the same bytes, and the UDP socket
 * options.  After the kernel's <linux/udp.h> the record and the options
 * are that header's.
 */
#ifndef __TINYRT_NETINET_UDP_H
#define __TINYRT_NETINET_UDP_H

#define __TINYRT_NEED_uintN_t
#include <tinyrt/types.h>

#ifndef _LINUX_UDP_H
__extension__ struct udphdr {
    __extension__ union {
        struct {
            uint16_t uh_sport;
            uint16_t uh_dport;
            uint16_t uh_ulen;
            uint16_t uh_sum;
        };
        struct {
            uint16_t source;
            uint16_t dest;
            uint16_t len;
            uint16_t check;
        };
    };
};

#define UDP_CORK 1
#define UDP_ENCAP 100
#define UDP_NO_CHECK6_TX 101
#define UDP_NO_CHECK6_RX 102
#define UDP_SEGMENT 103
#define UDP_GRO 104
#define UDP_ENCAP_ESPINUDP_NON_IKE 1
#define UDP_ENCAP_ESPINUDP 2
#define UDP_ENCAP_L2TPINUDP 3
#endif /* _LINUX_UDP_H */

#define SOL_UDP 17

#endif
