// The stream state records: found by a walk over the few descriptors that
// have any, added at the end, removed by moving the last into the gap;
// the first eight in a static table, more in a heap block that doubles.
// No descriptor number is too large, and no lock is taken: the library
// runs on one thread.
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "stdio/state.h"

namespace {
// The first records need no heap, so that an indicator is kept even when
// the failure it records is the heap's own.
constexpr unsigned int first_room = 8;
struct stream_state first_states[first_room];
} // namespace

extern "C" {

struct stream_state *stream_states = first_states;
unsigned int stream_state_count;
unsigned int stream_state_room = first_room;
unsigned int stream_pushed_count;

}

namespace {

struct stream_state *find(int fd)
{
    for (unsigned int i = 0; i < stream_state_count; i++)
        if (stream_states[i].fd == fd)
            return &stream_states[i];
    return nullptr;
}

// The record of fd, made when it has none; null without memory (errno as
// the failed transfer left it).
struct stream_state *find_or_add(int fd)
{
    if (struct stream_state *s = find(fd))
        return s;
    if (stream_state_count == stream_state_room) {
        int saved = errno;
        unsigned int room = 2 * stream_state_room;
        bool first = stream_states == first_states;
        void *grown = realloc(first ? nullptr : stream_states, room * sizeof *stream_states);
        errno = saved;
        if (!grown)
            return nullptr;
        if (first)
            memcpy(grown, first_states, sizeof first_states);
        stream_states = (struct stream_state *)grown;
        stream_state_room = room;
    }
    struct stream_state *s = &stream_states[stream_state_count++];
    s->fd = fd;
    s->flags = 0;
    return s;
}

void remove(struct stream_state *s)
{
    if (s->flags & stream_pushed)
        stream_pushed_count--;
    *s = stream_states[--stream_state_count];
}

int descriptor(FILE *stream) { return fileno(stream); }

// Clears flags; a record left with nothing goes.
void clear(FILE *stream, unsigned char flags)
{
    struct stream_state *s = find(descriptor(stream));
    if (!s)
        return;
    if (flags & s->flags & stream_pushed)
        stream_pushed_count--;
    s->flags &= (unsigned char)~flags;
    if (!s->flags)
        remove(s);
}

unsigned char flags_of(FILE *stream)
{
    struct stream_state *s = find(descriptor(stream));
    return s ? s->flags : 0;
}

} // namespace

extern "C" {

void stream_note(int fd, unsigned char flags)
{
    if (struct stream_state *s = find_or_add(fd))
        s->flags |= flags;
}

bool stream_take_pushed(FILE *stream, unsigned char *byte)
{
    struct stream_state *s = find(descriptor(stream));
    if (!s || !(s->flags & stream_pushed))
        return false;
    *byte = s->pushed;
    clear(stream, stream_pushed);
    return true;
}

void stream_forget(int fd)
{
    if (struct stream_state *s = find(fd))
        remove(s);
}

int ferror(FILE *stream)
{
    return (flags_of(stream) & stream_error) != 0;
}

int feof(FILE *stream)
{
    return (flags_of(stream) & stream_end) != 0;
}

void clearerr(FILE *stream)
{
    clear(stream, stream_error | stream_end);
}

// One byte of push-back: a second ungetc before a read fails.  A byte
// pushed back ends the end-of-file condition.
int ungetc(int c, FILE *stream)
{
    if (c == EOF || (flags_of(stream) & stream_pushed))
        return EOF;
    struct stream_state *s = find_or_add(descriptor(stream));
    if (!s)
        return EOF;
    s->pushed = (unsigned char)c;
    s->flags = (unsigned char)((s->flags & ~stream_end) | stream_pushed);
    stream_pushed_count++;
    return (unsigned char)c;
}

int fclose(FILE *stream)
{
    int fd = descriptor(stream);
    stream_forget(fd);
    return close(fd);
}

// A new position forgets the pushed-back byte and the end of the file.
int fseeko(FILE *stream, off_t offset, int whence)
{
    if (lseek(descriptor(stream), offset, whence) < 0)
        return -1;
    clear(stream, stream_pushed | stream_end);
    return 0;
}

// A byte pushed back counts as not yet read.
off_t ftello(FILE *stream)
{
    off_t at = lseek(descriptor(stream), 0, SEEK_CUR);
    if (at > 0 && (flags_of(stream) & stream_pushed))
        at--;
    return at;
}

void rewind(FILE *stream)
{
    fseeko(stream, 0, SEEK_SET);
    clear(stream, stream_error);
}

// The large-file names: the same functions.
int fseeko64(FILE *stream, off_t offset, int whence) __attribute__((alias("fseeko")));
off_t ftello64(FILE *stream) __attribute__((alias("ftello")));

}
