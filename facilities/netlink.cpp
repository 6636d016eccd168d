// Dumps from the kernel's routing socket.  Every length in the answer is
// checked against what was received before it is followed.
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include "facilities/netlink.h"

namespace netlink {
namespace {

constexpr uint16_t request = 1, dump_flags = 0x300;
constexpr uint16_t done = 3, error = 2;
constexpr size_t receive_size = 32768;

// Laid out like the kernel's sockaddr_nl, since it is passed to sendto and recvfrom as a socket
// address.
struct address {
    unsigned short family, pad;
    uint32_t port, groups;
};

struct dump_request {
    message_header header;
    unsigned char family, pad[3];
};

} // namespace

// Returns 0 once the kernel has ended the dump, else an errno value or whatever nonzero value the
// visitor returned. Messages lie in a buffer freed on return, so a visitor must copy what it
// keeps.
int dump(uint16_t type, unsigned char family, visitor each, void *context)
{
    int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, route_protocol);
    if (fd < 0)
        return errno;
    char *buffer = static_cast<char *>(malloc(receive_size));
    int status = ENOMEM;
    // These are initialised before the first goto, because C++ does not allow a jump past an
    // initialisation.
    const uint32_t sequence = 1;
    dump_request ask = {{sizeof ask, type, request | dump_flags, sequence, 0}, family, {0, 0, 0}};
    address kernel = {AF_NETLINK, 0, 0, 0};
    if (!buffer)
        goto out;
    if (sendto(fd, &ask, sizeof ask, 0, reinterpret_cast<sockaddr *>(&kernel), sizeof kernel) < 0) {
        status = errno;
        goto out;
    }
    for (;;) {
        address from;
        socklen_t from_size = sizeof from;
        // MSG_TRUNC makes recvfrom return the datagram's full length even when the buffer is
        // shorter, which is how the test below notices a cut one.
        ssize_t got = recvfrom(fd, buffer, receive_size, MSG_TRUNC, reinterpret_cast<sockaddr *>(&from),
                               &from_size);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            status = errno;
            goto out;
        }
        if (static_cast<size_t>(got) > receive_size) {
            status = EMSGSIZE;
            goto out;
        }
        if (from.port != 0) // not from the kernel
            continue;
        for (size_t at = 0; at + sizeof(message_header) <= static_cast<size_t>(got);) {
            auto *m = reinterpret_cast<const message_header *>(buffer + at);
            // The loop condition keeps at below got, so the subtraction cannot wrap. The lower
            // bound also stops a zero length from holding the loop in place.
            if (m->length < sizeof *m || m->length > got - at) {
                status = EBADMSG;
                goto out;
            }
            // Advanced before the message is handled, so that the continue below moves on to the
            // next one.
            at += align(m->length);
            if (m->sequence != sequence)
                continue;
            if (m->type == done) {
                status = 0;
                goto out;
            }
            if (m->type == error) {
                // The kernel sends a negated errno value: -1 becomes EPERM. A message too short
                // for a code, or a code that is not negative, gives EBADMSG.
                int code = m->length >= sizeof *m + sizeof(int) ? *reinterpret_cast<const int *>(m + 1) : 0;
                status = code < 0 ? -code : EBADMSG;
                goto out;
            }
            if ((status = each(*m, m + 1, m->length - sizeof *m, context)) != 0)
                goto out;
        }
    }
out:
    free(buffer);
    close(fd);
    return status;
}

// length is set only when the attribute is found. A body shorter than body_size gives null, so
// callers may look before they check the size.
const void *find_attribute(const void *body, size_t size, size_t body_size, uint16_t type, size_t &length)
{
    auto *bytes = static_cast<const char *>(body);
    for (size_t at = align(body_size); at + sizeof(attribute) <= size;) {
        auto *a = reinterpret_cast<const attribute *>(bytes + at);
        if (a->length < sizeof *a || a->length > size - at)
            return nullptr;
        // For example, 0x8003 is taken as type 3.
        if ((a->type & 0x3fff) == type) { // less the nesting and order bits
            length = a->length - sizeof *a;
            return a + 1;
        }
        at += align(a->length);
    }
    return nullptr;
}

} // namespace netlink
