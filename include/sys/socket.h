/*
 * Declares the socket calls with the constants and records they share with the kernel. Addresses
 * pass as a struct sockaddr pointer plus a length, whatever the family's real record is. sendmsg
 * and recvmsg take a msghdr, which gathers the address, the data buffers and a control buffer. The
 * CMSG_ macros lay out and walk the messages in that control buffer, each a cmsghdr followed by
 * its data and padding.
 */
#ifndef __TINYRT_SYS_SOCKET_H
#define __TINYRT_SYS_SOCKET_H

#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_ssize_t
#define __TINYRT_NEED_pid_t
#define __TINYRT_NEED_uid_t
#define __TINYRT_NEED_gid_t
#define __TINYRT_NEED_socklen_t
#define __TINYRT_NEED_struct_iovec
#include <tinyrt/types.h>

#define SOCK_STREAM 1
#define SOCK_DGRAM 2
#define SOCK_RAW 3
#define SOCK_RDM 4
#define SOCK_SEQPACKET 5
#define SOCK_DCCP 6
#define SOCK_PACKET 10
/* This and SOCK_CLOEXEC are or-ed into the type argument of socket or socketpair; both bits lie
   well above the type numbers, so they do not clash. */
#define SOCK_NONBLOCK 00004000 /* O_NONBLOCK */
#define SOCK_CLOEXEC 02000000  /* O_CLOEXEC */

#define AF_UNSPEC 0
#define AF_UNIX 1
#define AF_LOCAL AF_UNIX
#define AF_INET 2
#define AF_INET6 10
#define AF_KEY 15
#define AF_NETLINK 16
#define AF_ROUTE AF_NETLINK
#define AF_PACKET 17
#define AF_CAN 29
#define AF_TIPC 30
#define AF_BLUETOOTH 31
#define AF_ALG 38
#define AF_VSOCK 40
#define AF_XDP 44
#define AF_MAX 46

#define PF_UNSPEC AF_UNSPEC
#define PF_UNIX AF_UNIX
#define PF_LOCAL AF_LOCAL
#define PF_INET AF_INET
#define PF_INET6 AF_INET6
#define PF_KEY AF_KEY
#define PF_NETLINK AF_NETLINK
#define PF_ROUTE AF_ROUTE
#define PF_PACKET AF_PACKET
#define PF_CAN AF_CAN
#define PF_TIPC AF_TIPC
#define PF_BLUETOOTH AF_BLUETOOTH
#define PF_ALG AF_ALG
#define PF_VSOCK AF_VSOCK
#define PF_XDP AF_XDP
#define PF_MAX AF_MAX

/* Apart from SOL_SOCKET, the levels up to SOL_RAW are the IP protocol numbers, such as 6 for TCP. */
#define SOL_IP 0
#define SOL_SOCKET 1
#define SOL_TCP 6
#define SOL_UDP 17
#define SOL_IPV6 41
#define SOL_RAW 255
#define SOL_PACKET 263
#define SOL_NETLINK 270

/* Socket options at SOL_SOCKET.  PowerPC numbers SO_RCVLOWAT to
   SO_PEERCRED (16 to 21) differently from other machines; the time-out
   options are the ones that take a 32-bit struct timeval. */
#define SO_DEBUG 1
#define SO_REUSEADDR 2
#define SO_TYPE 3
#define SO_ERROR 4
#define SO_DONTROUTE 5
#define SO_BROADCAST 6
#define SO_SNDBUF 7
#define SO_RCVBUF 8
#define SO_KEEPALIVE 9
#define SO_OOBINLINE 10
#define SO_NO_CHECK 11
#define SO_PRIORITY 12
#define SO_LINGER 13
#define SO_BSDCOMPAT 14
#define SO_REUSEPORT 15
#define SO_RCVLOWAT 16
#define SO_SNDLOWAT 17
#define SO_RCVTIMEO 18
#define SO_SNDTIMEO 19
#define SO_PASSCRED 20
#define SO_PEERCRED 21
#define SO_SECURITY_AUTHENTICATION 22
#define SO_SECURITY_ENCRYPTION_TRANSPORT 23
#define SO_SECURITY_ENCRYPTION_NETWORK 24
#define SO_BINDTODEVICE 25
#define SO_ATTACH_FILTER 26
#define SO_DETACH_FILTER 27
#define SO_PEERNAME 28
#define SO_TIMESTAMP 29
#define SO_ACCEPTCONN 30
#define SO_PEERSEC 31
#define SO_SNDBUFFORCE 32
#define SO_RCVBUFFORCE 33
#define SO_PASSSEC 34
#define SO_TIMESTAMPNS 35
#define SO_MARK 36
#define SO_TIMESTAMPING 37
#define SO_PROTOCOL 38
#define SO_DOMAIN 39
#define SO_RXQ_OVFL 40
#define SO_PEEK_OFF 42
#define SO_BUSY_POLL 46
#define SO_INCOMING_CPU 49
#define SO_ZEROCOPY 60
#define SO_BINDTOIFINDEX 62

#define SOMAXCONN 4096

#define MSG_OOB 0x1
#define MSG_PEEK 0x2
#define MSG_DONTROUTE 0x4
#define MSG_CTRUNC 0x8
#define MSG_PROXY 0x10
#define MSG_TRUNC 0x20
#define MSG_DONTWAIT 0x40
#define MSG_EOR 0x80
#define MSG_WAITALL 0x100
#define MSG_FIN 0x200
#define MSG_SYN 0x400
#define MSG_CONFIRM 0x800
#define MSG_RST 0x1000
#define MSG_ERRQUEUE 0x2000
#define MSG_NOSIGNAL 0x4000
#define MSG_MORE 0x8000
#define MSG_WAITFORONE 0x10000
#define MSG_FASTOPEN 0x20000000
#define MSG_CMSG_CLOEXEC 0x40000000

#define SHUT_RD 0
#define SHUT_WR 1
#define SHUT_RDWR 2

/* Values of cmsg_type at level SOL_SOCKET: SCM_RIGHTS carries an array of int descriptors,
   SCM_CREDENTIALS a struct ucred. */
#define SCM_RIGHTS 1
#define SCM_CREDENTIALS 2

struct sockaddr {
    sa_family_t sa_family;
    char sa_data[14];
};

/* Large enough for the address of every family. The padding takes what the other two fields leave
   of 128 bytes: with a 2-byte family and a 4-byte unsigned long, 2 + 122 + 4. The last field gives
   the record the alignment of unsigned long. */
struct sockaddr_storage {
    sa_family_t ss_family;
    char __ss_padding[128 - sizeof(sa_family_t) - sizeof(unsigned long)];
    unsigned long __ss_align;
};

/* The kernel's message record: lengths are size_t, as the kernel reads them. */
struct msghdr {
    void *msg_name;
    socklen_t msg_namelen;
    struct iovec *msg_iov;
    size_t msg_iovlen;
    void *msg_control;
    /* For recvmsg, the size of the control buffer on entry and the length used on return, so it
       must be set again before the record is reused. */
    size_t msg_controllen;
    /* Filled in by recvmsg: MSG_TRUNC tells that data was cut short, MSG_CTRUNC that control
       messages were. */
    int msg_flags;
};

struct cmsghdr {
    /* Counts the header and the data but not the padding after them, which is the value CMSG_LEN
       gives. */
    size_t cmsg_len;
    int cmsg_level;
    int cmsg_type;
};

struct linger {
    int l_onoff;
    int l_linger;
};

struct ucred {
    pid_t pid;
    uid_t uid;
    gid_t gid;
};

/* Rounds up to a multiple of sizeof(size_t), which must be a power of two for the mask to work.
   With 4 bytes, 5 becomes 8 and 8 stays 8. */
#define CMSG_ALIGN(len) (((len) + sizeof(size_t) - 1) & ~(sizeof(size_t) - 1))
#define CMSG_DATA(cmsg) ((unsigned char *)((struct cmsghdr *)(cmsg) + 1))
/* CMSG_SPACE is for sizing the buffer and CMSG_LEN for filling cmsg_len. With a 12-byte header,
   one byte of data takes 16 bytes of space but has a length of 13. */
#define CMSG_SPACE(len) (CMSG_ALIGN(len) + CMSG_ALIGN(sizeof(struct cmsghdr)))
#define CMSG_LEN(len) (CMSG_ALIGN(sizeof(struct cmsghdr)) + (len))
/* Null when the buffer cannot hold even one header, as when recvmsg brought no control data and
   left the length 0. */
#define CMSG_FIRSTHDR(msg)                                  \
    ((msg)->msg_controllen >= sizeof(struct cmsghdr)        \
         ? (struct cmsghdr *)(msg)->msg_control             \
         : (struct cmsghdr *)0)
#define CMSG_NXTHDR(msg, cmsg) __tinyrt_cmsg_next((msg), (cmsg))

__TINYRT_BEGIN

/* The header after cmsg, or null when cmsg is malformed or the last one
   that fits in the control buffer. */
static __inline__ struct cmsghdr *__tinyrt_cmsg_next(const struct msghdr *msg, struct cmsghdr *cmsg)
{
    unsigned char *control = (unsigned char *)msg->msg_control;
    size_t size = msg->msg_controllen;
    /* cmsg must point into msg's own control buffer, or this offset and the subtraction from size
       below mean nothing. */
    size_t at = (size_t)((unsigned char *)cmsg - control);
    size_t next;
    struct cmsghdr *following;

    /* A length below the header size, such as 0, would leave the walk standing on the same header
       for ever. */
    if (cmsg->cmsg_len < sizeof(struct cmsghdr) || cmsg->cmsg_len > size - at)
        return (struct cmsghdr *)0;
    next = at + CMSG_ALIGN(cmsg->cmsg_len);
    /* next can pass size when the last message's padding is not in the buffer: length 13 in 13
       bytes gives 16. That test comes first because size - next would otherwise wrap to a huge
       unsigned value. */
    if (next > size || size - next < sizeof(struct cmsghdr))
        return (struct cmsghdr *)0;
    following = (struct cmsghdr *)(control + next);
    /* This reads the next header before the caller has seen it, so a sender that builds its
       messages by walking the buffer must zero it first; leftover bytes would be taken for a
       length. Padding counts too: with 16 bytes left, a length of 16 fits, but 17 rounds up to 20
       and ends the walk. */
    if (CMSG_ALIGN(following->cmsg_len) > size - next)
        return (struct cmsghdr *)0;
    return following;
}

int socket(int domain, int type, int protocol);
int socketpair(int domain, int type, int protocol, int fds[2]);
int bind(int fd, const struct sockaddr *address, socklen_t length);
int connect(int fd, const struct sockaddr *address, socklen_t length);
int listen(int fd, int backlog);
/* *length holds the room at address on entry and the address's real size on return, which is
   larger than the room when the address was cut short. getsockname, getpeername and recvfrom treat
   theirs alike. */
int accept(int fd, struct sockaddr *address, socklen_t *length);
int getsockname(int fd, struct sockaddr *address, socklen_t *length);
int getpeername(int fd, struct sockaddr *address, socklen_t *length);
ssize_t send(int fd, const void *buffer, size_t length, int flags);
/* On a stream socket, 0 for a non-zero length means that the peer has finished sending. */
ssize_t recv(int fd, void *buffer, size_t length, int flags);
ssize_t sendto(int fd, const void *buffer, size_t length, int flags,
               const struct sockaddr *to, socklen_t to_length);
ssize_t recvfrom(int fd, void *buffer, size_t length, int flags,
                 struct sockaddr *from, socklen_t *from_length);
ssize_t sendmsg(int fd, const struct msghdr *message, int flags);
ssize_t recvmsg(int fd, struct msghdr *message, int flags);
int shutdown(int fd, int how);
int setsockopt(int fd, int level, int name, const void *value, socklen_t length);
int getsockopt(int fd, int level, int name, void *value, socklen_t *length);

__TINYRT_END

#endif
