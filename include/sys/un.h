#ifndef __TINYRT_SYS_UN_H
#define __TINYRT_SYS_UN_H

#include <sys/socket.h>

struct sockaddr_un {
    sa_family_t sun_family;
    char sun_path[108];
};

/* The address length of a named socket: the family and the path's bytes. */
#define SUN_LEN(address) \
    (__builtin_offsetof(struct sockaddr_un, sun_path) + __builtin_strlen((address)->sun_path))

#endif
