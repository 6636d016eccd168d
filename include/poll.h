/*
 * Waits for events on a set of descriptors: the caller fills in fd and events of each record, and
 * poll or ppoll answers in revents.
 */
#ifndef __TINYRT_POLL_H
#define __TINYRT_POLL_H

#define __TINYRT_NEED_sigset_t
#define __TINYRT_NEED_struct_timespec
#include <tinyrt/types.h>

#define POLLIN 0x0001
#define POLLPRI 0x0002
#define POLLOUT 0x0004
#define POLLERR 0x0008
#define POLLHUP 0x0010
#define POLLNVAL 0x0020
#define POLLRDNORM 0x0040
#define POLLRDBAND 0x0080
#define POLLWRNORM 0x0100
#define POLLWRBAND 0x0200
#define POLLMSG 0x0400
#define POLLRDHUP 0x2000

typedef unsigned long nfds_t;

/* The kernel's asm/poll.h, included first, has the same record. */
#ifndef __ASM_GENERIC_POLL_H
struct pollfd {
    int fd;
    short events;
    /* POLLERR, POLLHUP and POLLNVAL can appear here without having been asked for in events. */
    short revents;
};
#endif

__TINYRT_BEGIN

int poll(struct pollfd *fds, nfds_t count, int timeout);
int ppoll(struct pollfd *fds, nfds_t count, const struct timespec *timeout, const sigset_t *mask);

__TINYRT_END

#endif
