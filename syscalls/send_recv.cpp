// send and recv: sendto and recvfrom on a connected socket, no address.
#include <sys/socket.h>

extern "C" {

ssize_t send(int fd, const void *buffer, size_t length, int flags)
{
    return sendto(fd, buffer, length, flags, nullptr, 0);
}

ssize_t recv(int fd, void *buffer, size_t length, int flags)
{
    return recvfrom(fd, buffer, length, flags, nullptr, nullptr);
}

} // extern "C"
