// The state a stream keeps: an error indicator, an end-of-file indicator
// and one byte pushed back by ungetc, per descriptor.  Only descriptors
// that have some of it get a record, so a program that never meets an
// error, an end of file or an ungetc pays nothing beyond one test of
// stream_pushed_count per read.
#ifndef TINYRT_STDIO_STATE_H
#define TINYRT_STDIO_STATE_H

#include <stdio.h>

#include "startup/hidden.h"

extern "C" {

struct stream_state {
    int fd;
    unsigned char flags; // stream_error | stream_end | stream_pushed
    unsigned char pushed;
};

inline constexpr unsigned char stream_error = 1;
inline constexpr unsigned char stream_end = 2;
inline constexpr unsigned char stream_pushed = 4;

// The records, in no order, stream_state_count of them in a table of
// stream_state_room; the count of them that hold a pushed-back byte.
TINYRT_HIDDEN extern struct stream_state *stream_states;
extern unsigned int stream_state_count;
TINYRT_HIDDEN extern unsigned int stream_state_room;
TINYRT_HIDDEN extern unsigned int stream_pushed_count;

// Sets flags for the descriptor.  Without room for a new record the
// indicator is lost (after the first eight descriptors, which need no
// heap).
TINYRT_HIDDEN void stream_note(int fd, unsigned char flags);
// Takes the pushed-back byte into *byte; false when there is none.
TINYRT_HIDDEN bool stream_take_pushed(FILE *stream, unsigned char *byte);
// Drops all of the descriptor's state: a new stream on it starts clear.
TINYRT_HIDDEN void stream_forget(int fd);

}

#endif
