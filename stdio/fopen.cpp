// Opening a stream: the mode string becomes open flags, and the handle is
// the descriptor plus one, so a failed open is the null handle.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "stdio/state.h"

static_assert((O_WRONLY | O_CREAT | O_TRUNC) == 577 && (O_WRONLY | O_CREAT | O_APPEND) == 1089);

namespace {
// A new stream starts with its indicators clear and nothing pushed back,
// whatever a stream on the same descriptor number left.
FILE *handle_of(int fd)
{
    if (fd < 0 || !stream_start(fd))
        return nullptr;
    return (FILE *)(unsigned long)(fd + 1);
}

// Opens path under a mode: the descriptor, or -1.  The last of r, w and a
// decides; + anywhere makes it read and write; x makes w or a fail on a
// file that is already there (never truncating it), and e closes the
// descriptor across exec.  Any other character (b, t, ...) means nothing
// here.  An appending stream starts at the end, where its writes go.
int open_mode(const char *path, const char *mode)
{
    int flags = O_RDONLY, extra = 0;
    bool update = false, exclusive = false;
    for (; *mode; mode++) {
        switch (*mode) {
        case 'r':
            flags = O_RDONLY;
            break;
        case 'w':
            flags = O_WRONLY | O_CREAT | O_TRUNC;
            break;
        case 'a':
            flags = O_WRONLY | O_CREAT | O_APPEND;
            break;
        case '+':
            update = true;
            break;
        case 'x':
            exclusive = true;
            break;
        case 'e':
            extra |= O_CLOEXEC;
            break;
        }
    }
    if (update)
        flags = (flags & ~O_ACCMODE) | O_RDWR;
    if (exclusive && (flags & O_CREAT))
        flags |= O_EXCL;
    int fd = open(path, flags | extra, 0666);
    if (fd >= 0 && (flags & O_APPEND) && !update)
        lseek(fd, 0, SEEK_END);
    return fd;
}
} // namespace

extern "C" {

FILE *fopen(const char *path, const char *mode)
{
    int fd = open_mode(path, mode);
    FILE *stream = handle_of(fd);
    if (!stream && fd >= 0) {
        close(fd);
        errno = ENOMEM;
    }
    return stream;
}

// The stream's descriptor number gets the newly opened file, so the
// handle stays the same; the old file is closed whether or not the open
// succeeds.  Without a path the descriptor stays, and only what fdopen
// does for the mode is done.
FILE *freopen(const char *path, const char *mode, FILE *stream)
{
    int fd = fileno(stream);
    if (!path)
        return fdopen(fd, mode);
    int opened = open_mode(path, mode);
    if (opened < 0) {
        fclose(stream);
        return nullptr;
    }
    if (opened != fd) {
        int close_on_exec = fcntl(opened, F_GETFD);
        int moved = dup2(opened, fd);
        close(opened);
        if (moved < 0)
            return nullptr;
        fcntl(fd, F_SETFD, close_on_exec);
    }
    return handle_of(fd);
}

// A stream over a descriptor the caller already has, which must be open
// (EBADF otherwise).  Only "a" asks for something of the descriptor: that
// every write goes to the end, as it would after fopen; its other status
// flags stay as they are.
FILE *fdopen(int fd, const char *mode)
{
    int status = fcntl(fd, F_GETFL);
    if (status < 0)
        return nullptr;
    if (*mode == 'a' && !(status & O_APPEND) && fcntl(fd, F_SETFL, status | O_APPEND) < 0)
        return nullptr;
    return handle_of(fd);
}

// The large-file name: the same function.
FILE *fopen64(const char *path, const char *mode) __attribute__((alias("fopen")));

}
