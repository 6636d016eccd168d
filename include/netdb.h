/*
 * Names and addresses: getaddrinfo and getnameinfo, the older host and
 * service lookups, and h_errno.  Names are looked up in /etc/hosts, then
 * through DNS (UDP, then TCP for a reply that came back cut) to the
 * servers of /etc/resolv.conf; services in /etc/services, protocols in
 * /etc/protocols.  Each call reads the files and asks the servers anew:
 * there is no cache, no name-service switch, no multicast DNS.
 */
#ifndef __TINYRT_NETDB_H
#define __TINYRT_NETDB_H

#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_socklen_t
#define __TINYRT_NEED_uintN_t
#include <tinyrt/types.h>
#include <sys/socket.h>
#include <netinet/in.h>

struct hostent {
    char *h_name;
    char **h_aliases;   /* null-terminated */
    int h_addrtype;
    int h_length;
    char **h_addr_list; /* null-terminated, network order */
};
#define h_addr h_addr_list[0]

struct servent {
    char *s_name;
    char **s_aliases;
    int s_port;         /* network order */
    char *s_proto;
};

struct protoent {
    char *p_name;
    char **p_aliases;
    int p_proto;
};

struct addrinfo {
    int ai_flags;
    int ai_family;
    int ai_socktype;
    int ai_protocol;
    socklen_t ai_addrlen;
    struct sockaddr *ai_addr;
    char *ai_canonname;
    struct addrinfo *ai_next;
};

#define AI_PASSIVE 0x0001
#define AI_CANONNAME 0x0002
#define AI_NUMERICHOST 0x0004
#define AI_V4MAPPED 0x0008
#define AI_ALL 0x0010
#define AI_ADDRCONFIG 0x0020
#define AI_NUMERICSERV 0x0400

#define NI_NUMERICHOST 1
#define NI_NUMERICSERV 2
#define NI_NOFQDN 4
#define NI_NAMEREQD 8
#define NI_DGRAM 16
#define NI_NUMERICSCOPE 256
#define NI_MAXHOST 1025
#define NI_MAXSERV 32

#define EAI_BADFLAGS -1
#define EAI_NONAME -2
#define EAI_AGAIN -3
#define EAI_FAIL -4
#define EAI_NODATA -5
#define EAI_FAMILY -6
#define EAI_SOCKTYPE -7
#define EAI_SERVICE -8
#define EAI_ADDRFAMILY -9
#define EAI_MEMORY -10
#define EAI_SYSTEM -11
#define EAI_OVERFLOW -12

/* h_errno's values. */
#define NETDB_INTERNAL -1
#define NETDB_SUCCESS 0
#define HOST_NOT_FOUND 1
#define TRY_AGAIN 2
#define NO_RECOVERY 3
#define NO_DATA 4
#define NO_ADDRESS NO_DATA

__TINYRT_BEGIN

/* Why the last host lookup failed. */
extern int h_errno;

int getaddrinfo(const char *node, const char *service, const struct addrinfo *hints,
                struct addrinfo **result);
void freeaddrinfo(struct addrinfo *list);
const char *gai_strerror(int error);
int getnameinfo(const struct sockaddr *address, socklen_t length, char *host, socklen_t host_size,
                char *service, socklen_t service_size, int flags);

/* The record of these is the library's, overwritten by the next call of
   any of them; null with h_errno set when nothing is found. */
struct hostent *gethostbyname(const char *name);
struct hostent *gethostbyname2(const char *name, int family);
struct hostent *gethostbyaddr(const void *address, socklen_t length, int family);
const char *hstrerror(int error);
/* Writes "prefix: " (when prefix is neither null nor empty) and
   hstrerror(h_errno) to standard error. */
void herror(const char *prefix);

/* proto null matches any; port in network order.  The records are the
   library's, as for the host lookups. */
struct servent *getservbyname(const char *name, const char *proto);
struct servent *getservbyport(int port, const char *proto);
struct protoent *getprotobyname(const char *name);
struct protoent *getprotobynumber(int proto);

__TINYRT_END

#endif
