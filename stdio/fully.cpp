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

inline __attribute__((always_inline)) size_t transfer_fully(transfer_call call, char *buffer, size_t count,
                                                         FILE *stream, size_t total = 0)
{
    // total starts at what was moved before the loop (a pushed-back byte),
    // so that no sum is left for after it.
    int fd = fileno(stream);
    while (count) {
        ssize_t n = call(fd, buffer, count);
        if (__builtin_expect(n == -1, 0)) {
            if (errno != EINTR) {
                stream_note(fd, stream_error);
                break;
            }
            errno = 0;
            continue;
        }
        if (__builtin_expect(n == 0, 0)) {
            // Nothing moved: the end of the file for a read, an error
            // for a write.
            stream_note(fd, call == read ? stream_end : stream_error);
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

// The byte pushed back onto the stream, if any, into buffer: 1 when
// there was one.  Out of line, so that a read with nothing pushed back
// anywhere pays one test.
__attribute__((noinline, cold)) size_t take_pushed(char *buffer, size_t count, FILE *stream)
{
    return count && stream_take_pushed(stream, (unsigned char *)buffer);
}

} // namespace

extern "C" {

size_t read_fully(void *buffer, size_t count, FILE *stream)
{
    char *at = (char *)buffer;
    size_t pushed = 0;
    if (__builtin_expect(stream_pushed_count != 0, 0)) {
        pushed = take_pushed(at, count, stream);
        at += pushed;
        count -= pushed;
    }
    return transfer_fully(read, at, count, stream, pushed);
}

size_t write_fully(const void *buffer, size_t count, FILE *stream)
{
    return transfer_fully(write_call, (char *)buffer, count, stream);
}

}
