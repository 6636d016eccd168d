// The socket functions.  The kernel reaches them all through one call,
// socketcall, which takes a call number and the address of the arguments
// laid out as words; each function builds that array on its own stack.
#include <sys/socket.h>

// The kernel takes the count and meaning of the words from the call number alone, so each array
// must hold that call's arguments in exactly its order. The array is needed only until the call
// returns.
extern "C" int socketcall(int call, unsigned long *args);

namespace {
using word = unsigned long;

// The C-style cast is what lets one template take both integers and pointers; static_cast would
// reject the pointers. A negative int keeps its bit pattern: -1 becomes a word of all ones.
template <typename T> word as_word(T v) { return (word)v; }

// These numbers are the kernel's, so the order within each run matters: counting from 1,
// sys_accept is 5. Numbers 9 and 10 are skipped, as send and recv go through sendto and recvfrom.
enum call : int {
    sys_socket = 1, sys_bind, sys_connect, sys_listen, sys_accept,
    sys_getsockname, sys_getpeername, sys_socketpair,
    sys_sendto = 11, sys_recvfrom, sys_shutdown, sys_setsockopt,
    sys_getsockopt, sys_sendmsg, sys_recvmsg,
};
// Checks the last number of each run, so a name added or dropped in the middle stops the build.
static_assert(sys_socketpair == 8 && sys_recvmsg == 17);
} // namespace

extern "C" {

int socket(int domain, int type, int protocol)
{
    word a[] = {as_word(domain), as_word(type), as_word(protocol)};
    return socketcall(sys_socket, a);
}

int bind(int fd, const struct sockaddr *addr, socklen_t len)
{
    word a[] = {as_word(fd), as_word(addr), as_word(len)};
    return socketcall(sys_bind, a);
}

int connect(int fd, const struct sockaddr *addr, socklen_t len)
{
    word a[] = {as_word(fd), as_word(addr), as_word(len)};
    return socketcall(sys_connect, a);
}

int listen(int fd, int backlog)
{
    word a[] = {as_word(fd), as_word(backlog)};
    return socketcall(sys_listen, a);
}

// Here len goes over as an address, unlike in bind: the kernel reads the room at addr from it and
// stores the address's length there.
int accept(int fd, struct sockaddr *addr, socklen_t *len)
{
    word a[] = {as_word(fd), as_word(addr), as_word(len)};
    return socketcall(sys_accept, a);
}

int getsockname(int fd, struct sockaddr *addr, socklen_t *len)
{
    word a[] = {as_word(fd), as_word(addr), as_word(len)};
    return socketcall(sys_getsockname, a);
}

int getpeername(int fd, struct sockaddr *addr, socklen_t *len)
{
    word a[] = {as_word(fd), as_word(addr), as_word(len)};
    return socketcall(sys_getpeername, a);
}

int socketpair(int domain, int type, int protocol, int fds[2])
{
    // As a parameter fds is a pointer, so its word is the address of the caller's array, which the
    // kernel fills.
    word a[] = {as_word(domain), as_word(type), as_word(protocol), as_word(fds)};
    return socketcall(sys_socketpair, a);
}

ssize_t sendto(int fd, const void *buf, size_t n, int flags,
               const struct sockaddr *to, socklen_t len)
{
    word a[] = {as_word(fd), as_word(buf), as_word(n), as_word(flags), as_word(to), as_word(len)};
    return socketcall(sys_sendto, a);
}

ssize_t recvfrom(int fd, void *buf, size_t n, int flags,
                 struct sockaddr *from, socklen_t *len)
{
    word a[] = {as_word(fd), as_word(buf), as_word(n), as_word(flags), as_word(from), as_word(len)};
    return socketcall(sys_recvfrom, a);
}

int shutdown(int fd, int how)
{
    word a[] = {as_word(fd), as_word(how)};
    return socketcall(sys_shutdown, a);
}

int setsockopt(int fd, int level, int name, const void *value, socklen_t len)
{
    word a[] = {as_word(fd), as_word(level), as_word(name), as_word(value), as_word(len)};
    return socketcall(sys_setsockopt, a);
}

int getsockopt(int fd, int level, int name, void *value, socklen_t *len)
{
    // The option's length is passed by address, being both read and written; setsockopt passes it
    // by value.
    word a[] = {as_word(fd), as_word(level), as_word(name), as_word(value), as_word(len)};
    return socketcall(sys_getsockopt, a);
}

ssize_t sendmsg(int fd, const struct msghdr *msg, int flags)
{
    word a[] = {as_word(fd), as_word(msg), as_word(flags)};
    return socketcall(sys_sendmsg, a);
}

// The kernel also updates fields of msg itself, such as the name length and flags, so a caller
// reusing the record must set its lengths again.
ssize_t recvmsg(int fd, struct msghdr *msg, int flags)
{
    word a[] = {as_word(fd), as_word(msg), as_word(flags)};
    return socketcall(sys_recvmsg, a);
}

} // extern "C"
