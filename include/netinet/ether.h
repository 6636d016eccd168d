/*
 * Ethernet addresses as text: six hexadecimal numbers of one or two
 * digits split by colons.  The forms without _r use a static buffer or
 * record that the next call overwrites.  There is no /etc/ethers lookup
 * (ether_ntohost, ether_hostton, ether_line).
 */
#ifndef __TINYRT_NETINET_ETHER_H
#define __TINYRT_NETINET_ETHER_H

#include <net/ethernet.h>

__TINYRT_BEGIN

/* "%x:%x:%x:%x:%x:%x": 18 bytes at most. */
char *ether_ntoa(const struct ether_addr *address);
char *ether_ntoa_r(const struct ether_addr *address, char *text);
/* Null for text that is not such an address. */
struct ether_addr *ether_aton(const char *text);
struct ether_addr *ether_aton_r(const char *text, struct ether_addr *address);

__TINYRT_END

#endif
