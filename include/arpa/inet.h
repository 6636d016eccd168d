/*
 * Internet addresses and their text forms.  Addresses are in network
 * order, which is this machine's order.  inet_aton and inet_pton for
 * AF_INET take exactly four dotted decimal parts and ignore text after
 * the fourth; inet_ntop writes IPv6 as eight groups, never "::".
 */
#ifndef __TINYRT_ARPA_INET_H
#define __TINYRT_ARPA_INET_H

#include <netinet/in.h>

__TINYRT_BEGIN

/* The text lives in a static buffer that the next call overwrites. */
char *inet_ntoa(struct in_addr address);
int inet_aton(const char *text, struct in_addr *address);
/* INADDR_NONE for invalid text (and for 255.255.255.255). */
in_addr_t inet_addr(const char *text);
/* Null with errno EAFNOSUPPORT, or ENOSPC when the text and its
   terminator do not fit. */
const char *inet_ntop(int family, const void *address, char *buffer, socklen_t size);
/* 1, 0 for invalid text, -1 with errno EAFNOSUPPORT. */
int inet_pton(int family, const char *text, void *address);

__TINYRT_END

#endif
