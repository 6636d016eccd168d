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
// the range is written the rest follows, so that no text is ever cut by a
// signal (errno is then left as the interrupted call set it, EINTR, which
// ISO C allows a call that succeeds).
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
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

// The byte pushed back onto the stream, if any, into buffer: 1 when there
// was one.  Out of line, so that a read with nothing pushed back anywhere
// pays one test.
__attribute__((noinline, cold)) size_t take_pushed(char *buffer, size_t count, FILE *stream)
{
    struct stream_state *s = stream_state_of(stream);
    if (!count || !s || !(s->flags & stream_pushed))
        return 0;
    *buffer = (char)s->pushed;
    stream_clear(s, stream_pushed);
    return 1;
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

// Lines.  Read a byte at a time, a line takes nothing after its end from
// the descriptor, at one system call a byte.  A regular file can do
// better: a block goes straight into the caller's buffer, and the offset
// moves back to just after the line end, two calls a line that leave the
// offset where the bytes alone would have (for the next read, a child, a
// seek).  Anything else (a pipe, a terminal, a socket, a device that hands
// out one record a read) goes byte by byte.  What the descriptor is gets
// asked once per stream, at its first line.
namespace {

bool reads_blocks(struct stream_state *s, int fd)
{
    if (!(s->flags & stream_kind_known)) {
        struct stat status;
        s->flags |= stream_kind_known;
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
            s->flags |= stream_blocks;
    }
    return s->flags & stream_blocks;
}

// A byte at a time: fgetc's reads.
__attribute__((noinline)) size_t bytes_of_line(FILE *stream, char *to, size_t room, int delimiter, bool *ended)
{
    size_t n = 0;
    while (n < room) {
        unsigned char c;
        if (read_fully(&c, 1, stream) != 1) {
            *ended = true;
            break;
        }
        to[n++] = (char)c;
        if (c == (unsigned char)delimiter) {
            *ended = true;
            break;
        }
    }
    return n;
}

} // namespace

extern "C" size_t read_line_part(FILE *stream, char *to, size_t room, int delimiter, bool *ended)
{
    int fd = fileno(stream);
    struct stream_state *s = stream_state_of(fd);
    if (!s || !reads_blocks(s, fd))
        return bytes_of_line(stream, to, room, delimiter, ended);
    size_t n = 0;
    if (__builtin_expect(s->flags & stream_pushed, 0)) {
        // The pushed-back byte first, as fgetc would take it.
        n = bytes_of_line(stream, to, 1, delimiter, ended);
        if (*ended || n == room)
            return n;
    }
    ssize_t got = read(fd, to + n, room - n);
    if (got <= 0) {
        stream_note(stream, got ? stream_error : stream_end);
        *ended = true;
        return n;
    }
    char *end = (char *)memchr(to + n, delimiter, (size_t)got);
    if (!end)
        return n + (size_t)got;
    *ended = true;
    size_t taken = (size_t)(end + 1 - to);
    size_t beyond = n + (size_t)got - taken;
    if (beyond && lseek(fd, -(off_t)beyond, SEEK_CUR) < 0)
        stream_note(stream, stream_error);
    return taken;
}
