// The state a stream keeps: an error indicator, an end-of-file indicator,
// one byte pushed back by ungetc, and what line reading learned of the
// descriptor, per descriptor.  Descriptors below stream_low_count have a
// cell in a fixed table, so their state can never be lost; a stream on a
// higher one gets a heap record when fopen or fdopen makes it (they fail
// when there is no room), so no transfer ever needs memory to record what
// happened.
#ifndef TINYRT_STDIO_STATE_H
#define TINYRT_STDIO_STATE_H

#include <stdio.h>

#include "startup/hidden.h"

extern "C" {

struct stream_state {
    unsigned char flags; // the stream_ bits below
    unsigned char pushed;
};

inline constexpr unsigned char stream_error = 1;
inline constexpr unsigned char stream_end = 2;
inline constexpr unsigned char stream_pushed = 4;
// Line reading asked what the descriptor is (stream_kind_known), and it
// is a regular file that can be read a block at a time and moved back
// (stream_blocks).
inline constexpr unsigned char stream_kind_known = 8;
inline constexpr unsigned char stream_blocks = 16;

inline constexpr unsigned int stream_low_count = 1024;

// The cells of the low descriptors; the records of the high ones
// (stream_high_count of them in a heap table of stream_high_room).
struct stream_high_record {
    int fd;
    struct stream_state state;
};
TINYRT_HIDDEN extern struct stream_state stream_low[stream_low_count];
TINYRT_HIDDEN extern struct stream_high_record *stream_high;
extern unsigned int stream_high_count;
TINYRT_HIDDEN extern unsigned int stream_high_room;
// How many descriptors hold a pushed-back byte: the one test a read makes
// while none does.
TINYRT_HIDDEN extern unsigned int stream_pushed_count;

// The state of a descriptor; null for a high one that no stream was made
// on (or a negative one).
TINYRT_HIDDEN struct stream_state *stream_state_of_high(int fd);

// A new stream on fd: its state starts clear (a high descriptor's record
// made).  False, with ENOMEM, when a record cannot be had.
TINYRT_HIDDEN bool stream_start(int fd);
// Drops all of the descriptor's state, its record too.
TINYRT_HIDDEN void stream_forget(int fd);

// Reads the next part of a line, at most room bytes (room > 0), into to:
// what was read.  *ended is set when the delimiter was among them, or end
// of file or an error came (its indicator set).  Nothing after the
// delimiter is taken from the descriptor.
TINYRT_HIDDEN size_t read_line_part(FILE *stream, char *to, size_t room, int delimiter, bool *ended);
}

inline struct stream_state *stream_state_of(int fd)
{
    if ((unsigned int)fd < stream_low_count)
        return &stream_low[fd];
    return stream_state_of_high(fd);
}
inline struct stream_state *stream_state_of(FILE *stream) { return stream_state_of(fileno(stream)); }

// Clears flags, the pushed-back byte's count kept true.
inline void stream_clear(struct stream_state *s, unsigned char flags)
{
    if (flags & s->flags & stream_pushed)
        stream_pushed_count--;
    s->flags &= (unsigned char)~flags;
}

// Sets flags for the stream's descriptor.
inline void stream_note(FILE *stream, unsigned char flags)
{
    if (struct stream_state *s = stream_state_of(stream))
        s->flags |= flags;
}

#endif
