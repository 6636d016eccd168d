// Moving a byte range between memory and a stream's descriptor.  Every
// stream routine ends here: a partial transfer is continued with the
// rest, an interrupted call is retried after errno is reset to 0, and any
// other error or end of file stops the transfer and sets the stream's
// indicator.  A byte pushed back by ungetc is read first.  The result is
// what was moved.
#include <errno.h>
#include <stdio.h>
#include <unistd.h>

#include "stdio/state.h"

namespace {

using transfer_call = ssize_t (*)(int fd, void *buffer, size_t count);

// at_zero: what a call that moves nothing means (the end of the file for
// a read, an error for a write).
size_t transfer_fully(transfer_call call, char *buffer, size_t count, FILE *stream,
                      unsigned char at_zero)
{
    int fd = fileno(stream);
    size_t total = 0;
    while (count) {
        ssize_t n = call(fd, buffer, count);
        if (n == -1) {
            if (errno != EINTR) {
                stream_note(stream, stream_error);
                break;
            }
            errno = 0;
            continue;
        }
        if (n == 0) {
            stream_note(stream, at_zero);
            break;
        }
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
    char *to = (char *)buffer;
    size_t pushed = 0;
    if (stream_pushed_count && count && stream_take_pushed(stream, (unsigned char *)to)) {
        pushed = 1;
        to++;
        count--;
    }
    return pushed + transfer_fully(read, to, count, stream, stream_end);
}

size_t write_fully(const void *buffer, size_t count, FILE *stream)
{
    return transfer_fully(write_call, (char *)buffer, count, stream, stream_error);
}

}
