// Lines of any length into a heap buffer that grows as they need, read as
// fgets reads them (read_line_part), so that nothing after the delimiter
// is taken from the descriptor.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

#include "stdio/state.h"

namespace {
constexpr size_t first_size = 128;
}

extern "C" {

ssize_t getdelim(char **line, size_t *size, int delimiter, FILE *stream)
{
    if (!line || !size) {
        errno = EINVAL;
        stream_note(stream, stream_error);
        return -1;
    }
    if (!*line)
        *size = 0;
    size_t n = 0;
    for (;;) {
        // Room for this byte and the terminator.
        if (n + 2 > *size) {
            size_t grown = *size < first_size ? first_size : 2 * *size;
            char *bigger = (char *)realloc(*line, grown);
            if (!bigger) {
                errno = ENOMEM;
                stream_note(stream, stream_error);
                return -1;
            }
            *line = bigger;
            *size = grown;
        }
        bool ended = false;
        n += read_line_part(stream, *line + n, *size - n - 1, delimiter, &ended);
        if (ended)
            break;
    }
    (*line)[n] = 0;
    return n ? (ssize_t)n : -1;
}

ssize_t getline(char **line, size_t *size, FILE *stream)
{
    return getdelim(line, size, '\n', stream);
}

}
