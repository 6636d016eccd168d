// Moving a byte range between memory and a stream's descriptor.  Every
// stream routine ends here: a partial transfer is continued with the
// rest, an interrupted call is retried after errno is reset to 0, and any
// other error or end of file stops the transfer.  The result is what was
// moved.
#include <errno.h>
#include <stdio.h>
#include <unistd.h>

namespace {

using transfer_call = ssize_t (*)(int fd, void *buffer, size_t count);

size_t transfer_fully(transfer_call call, char *buffer, size_t count, FILE *stream)
{
    int fd = fileno(stream);
    size_t total = 0;
    while (count) {
        ssize_t n = call(fd, buffer, count);
        if (n == -1) {
            if (errno != EINTR)
                break;
            errno = 0;
            continue;
        }
        if (n == 0)
            break;
        buffer += n;
        count -= (size_t)n;
        total += (size_t)n;
    }
    return total;
}

ssize_t write_call(int fd, void *buffer, size_t count)
{
    return write(fd, buffer, count);
}

} // namespace

extern "C" {

size_t read_fully(void *buffer, size_t count, FILE *stream)
{
    return transfer_fully(read, (char *)buffer, count, stream);
}

size_t write_fully(const void *buffer, size_t count, FILE *stream)
{
    return transfer_fully(write_call, (char *)buffer, count, stream);
}

}
