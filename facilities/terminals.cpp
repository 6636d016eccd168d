// Pseudo-terminals and the terminal test, each one or two kernel calls.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "startup/hidden.h"

namespace {

// Terminal requests, by their PowerPC numbers.  TCGETS reads the
// 44-byte terminal settings record of this machine.
constexpr unsigned long set_pty_lock = _IOW('T', 0x31, int);            // TIOCSPTLCK
constexpr unsigned long get_settings = _IOC(_IOC_READ, 't', 19, 44);     // TCGETS
static_assert(set_pty_lock == 0x80045431);
static_assert(get_settings == 0x402c7413);

constexpr size_t ptsname_size = 32;

} // namespace

extern "C" {

TINYRT_HIDDEN char ptsname_buffer[ptsname_size];

int getpt(void) { return open("/dev/ptmx", O_RDWR | O_NOCTTY); }

int unlockpt(int master)
{
    int unlock = 0;
    return ioctl(master, set_pty_lock, &unlock);
}

char *ptsname(int master)
{
    return ptsname_r(master, ptsname_buffer, ptsname_size) == 0 ? ptsname_buffer : nullptr;
}

// Reading the settings works on every terminal; asking for the
// foreground process group fails on one that is not the caller's
// controlling terminal.
int isatty(int fd)
{
    int saved = errno;
    unsigned char settings[44];
    int result = ioctl(fd, get_settings, settings);
    errno = saved;
    return result == 0;
}

} // extern "C"
