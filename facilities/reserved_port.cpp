// bindresvport: the privileged ports 768 to 1023 in turn, going on from
// wherever the last call stopped.
#include <errno.h>
#include <netinet/in.h>
#include <string.h>
#include <unistd.h>

namespace {
constexpr unsigned short first_port = 768;
constexpr unsigned short port_count = 256;
} // namespace

extern "C" {

// The next port to try; 0 until the first call.
unsigned short resvport_next;

int bindresvport(int fd, struct sockaddr_in *address)
{
    struct sockaddr_in any;
    if (!address) {
        memset(&any, 0, sizeof any);
        any.sin_family = AF_INET;
        address = &any;
    } else if (address->sin_family != AF_INET) {
        errno = EPFNOSUPPORT;
        return -1;
    }
    if (resvport_next == 0)
        resvport_next = static_cast<unsigned short>(first_port + getpid() % port_count);
    for (int tries = 0; tries < port_count; tries++) {
        address->sin_port = htons(resvport_next);
        if (bind(fd, reinterpret_cast<struct sockaddr *>(address), sizeof *address) == 0)
            return 0;
        if (++resvport_next == first_port + port_count)
            resvport_next = first_port;
    }
    return -1;
}

} // extern "C"
