// Opening a stream: the mode string becomes open flags, and the handle is
// the descriptor plus one, so a failed open is the null handle.
#include <fcntl.h>
#include <stdio.h>

static_assert((O_WRONLY | O_CREAT | O_TRUNC) == 577 && (O_WRONLY | O_CREAT | O_APPEND) == 1089);

extern "C" FILE *fopen(const char *path, const char *mode)
{
    // The last of r, w and a decides; + anywhere makes it read and write.
    // Any other character (b, t, ...) means nothing here.
    int flags = O_RDONLY;
    bool update = false;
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
        }
    }
    if (update)
        flags = (flags & ~O_ACCMODE) | O_RDWR;
    return fdopen(open(path, flags, 0666), mode);
}
