// Moving a byte range between memory and a stream's descriptor.  Every
// stream routine ends here: a partial transfer is continued with the
// rest; an error or end of file stops the transfer and sets the stream's
// indicator.  A byte pushed back by ungetc is read first.  The result is
// what was moved.
//
// A signal that interrupts a call (a handler without SA_RESTART) ends a
// read, as POSIX has it: with EINTR and the error indicator, what came
// before it kept and counted, so an alarm can time a read out.  A write
// ends the same way only while nothing of it has gone out; once part of
// the range is written the rest follows, errno as it was, so that no text
// is ever cut by a signal.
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
    bool reading = call == read;
    while (count) {
        ssize_t n = call(fd, buffer, count);
        if (__builtin_expect(n == -1, 0)) {
            if (errno == EINTR && !reading && total)
                continue;
            stream_note(stream, stream_error);
            break;
        }
        if (__builtin_expect(n == 0, 0)) {
            // Nothing moved: the end of the file for a read, an error
            // for a write.
            stream_note(stream, reading ? stream_end : stream_error);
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
    char *at = (char *)buffer;
    size_t pushed = 0;
    struct stream_state *s = stream_state_of(stream);
    if (__builtin_expect(s && (s->flags & stream_pushed) && count, 0)) {
        *at++ = (char)s->pushed;
        s->flags &= (unsigned char)~stream_pushed;
        count--;
        pushed = 1;
    }
    return transfer_fully(read, at, count, stream, pushed);
}

size_t write_fully(const void *buffer, size_t count, FILE *stream)
{
    int saved = errno;
    size_t n = transfer_fully(write_call, (char *)buffer, count, stream);
    if (n == count)
        errno = saved;
    return n;
}

}
