// The stream state: a cell per descriptor below stream_low_count, and for
// the few streams on higher descriptors records in a heap table that
// doubles, found by a walk and removed by moving the last into the gap.
// No lock is taken: the library runs on one thread.
#include <errno.h>
#include <stdlib.h>

#include "stdio/state.h"

extern "C" {

struct stream_state stream_low[stream_low_count];
struct stream_high_record *stream_high;
unsigned int stream_high_count;
unsigned int stream_high_room;
unsigned int stream_pushed_count;

}

namespace {
struct stream_high_record *find_high(int fd)
{
    for (unsigned int i = 0; i < stream_high_count; i++)
        if (stream_high[i].fd == fd)
            return &stream_high[i];
    return nullptr;
}
} // namespace

extern "C" {

struct stream_state *stream_state_of_high(int fd)
{
    struct stream_high_record *r = find_high(fd);
    return r ? &r->state : nullptr;
}

bool stream_start(int fd)
{
    struct stream_state *s = stream_state_of(fd);
    if (!s && fd >= 0) {
        if (stream_high_count == stream_high_room) {
            unsigned int room = stream_high_room ? 2 * stream_high_room : 4;
            void *grown = realloc(stream_high, room * sizeof *stream_high);
            if (!grown) {
                errno = ENOMEM;
                return false;
            }
            stream_high = (struct stream_high_record *)grown;
            stream_high_room = room;
        }
        struct stream_high_record *r = &stream_high[stream_high_count++];
        r->fd = fd;
        r->state.flags = 0;
        return true;
    }
    if (s)
        stream_clear(s, 0xff);
    return true;
}

void stream_forget(int fd)
{
    if ((unsigned int)fd < stream_low_count) {
        stream_clear(&stream_low[fd], 0xff);
        return;
    }
    if (struct stream_high_record *r = find_high(fd)) {
        stream_clear(&r->state, 0xff);
        *r = stream_high[--stream_high_count];
    }
}

int ferror(FILE *stream)
{
    struct stream_state *s = stream_state_of(stream);
    return s && (s->flags & stream_error);
}

int feof(FILE *stream)
{
    struct stream_state *s = stream_state_of(stream);
    return s && (s->flags & stream_end);
}

void clearerr(FILE *stream)
{
    if (struct stream_state *s = stream_state_of(stream))
        s->flags &= (unsigned char)~(stream_error | stream_end);
}

// One byte of push-back: a second ungetc before a read fails.  A byte
// pushed back ends the end-of-file condition.
int ungetc(int c, FILE *stream)
{
    struct stream_state *s = stream_state_of(stream);
    if (c == EOF || !s || (s->flags & stream_pushed))
        return EOF;
    s->pushed = (unsigned char)c;
    s->flags = (unsigned char)((s->flags & ~stream_end) | stream_pushed);
    stream_pushed_count++;
    return (unsigned char)c;
}

int fclose(FILE *stream)
{
    int fd = fileno(stream);
    stream_forget(fd);
    return close(fd);
}

// A byte pushed back counts as not yet read.
off_t ftello(FILE *stream)
{
    off_t at = lseek(fileno(stream), 0, SEEK_CUR);
    struct stream_state *s = stream_state_of(stream);
    if (at > 0 && s && (s->flags & stream_pushed))
        at--;
    return at;
}

// A new position forgets the pushed-back byte and the end of the file.
// Counted from the current position, it counts from the stream's, which
// is before a pushed-back byte.
int fseeko(FILE *stream, off_t offset, int whence)
{
    int fd = fileno(stream);
    struct stream_state *s = stream_state_of(fd);
    if (whence == SEEK_CUR && s && (s->flags & stream_pushed)) {
        off_t at = ftello(stream);
        if (at < 0)
            return -1;
        offset += at;
        whence = SEEK_SET;
    }
    if (lseek(fd, offset, whence) < 0)
        return -1;
    if (s)
        stream_clear(s, stream_pushed | stream_end);
    return 0;
}

void rewind(FILE *stream)
{
    fseeko(stream, 0, SEEK_SET);
    clearerr(stream);
}

// No stream is locked: the _unlocked names are the same functions.
int ferror_unlocked(FILE *stream) __attribute__((alias("ferror")));
int feof_unlocked(FILE *stream) __attribute__((alias("feof")));
void clearerr_unlocked(FILE *stream) __attribute__((alias("clearerr")));

// The large-file names: the same functions.
int fseeko64(FILE *stream, off_t offset, int whence) __attribute__((alias("fseeko")));
off_t ftello64(FILE *stream) __attribute__((alias("ftello")));

}
