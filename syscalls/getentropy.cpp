// getentropy: the kernel's random bytes, at most 256 at once, asked for
// again after an interruption or a short answer.
#include <errno.h>
#include <sys/random.h>
#include <unistd.h>

extern "C" int getentropy(void *buffer, size_t length)
{
    if (length > 256) {
        errno = EIO;
        return -1;
    }
    unsigned char *at = (unsigned char *)buffer;
    while (length > 0) {
        ssize_t got = getrandom(at, length, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        at += got;
        length -= (size_t)got;
    }
    return 0;
}
