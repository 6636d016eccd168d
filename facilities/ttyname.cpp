// The path of a terminal.  The descriptor's own link in /proc names it
// when /proc is there; otherwise the device number gives the name under
// the kernel's fixed numbering (pseudo-terminals, virtual consoles,
// serial ports, the console).  Either way the path must name the same
// device before it is returned.
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr size_t tty_path_max = 64;

bool names_device(const char *path, const struct stat &device)
{
    struct stat st;
    return stat(path, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == device.st_rdev;
}

// The name the device number gives, into path (tty_path_max bytes).
bool numbered_name(const struct stat &device, char *path)
{
    unsigned int major = major(device.st_rdev), minor = minor(device.st_rdev);
    if (major >= 136 && major <= 143)
        snprintf(path, tty_path_max, "/dev/pts/%u", (major - 136) * 256 + minor);
    else if (major == 4 && minor < 64)
        snprintf(path, tty_path_max, "/dev/tty%u", minor);
    else if (major == 4)
        snprintf(path, tty_path_max, "/dev/ttyS%u", minor - 64);
    else if (major == 5 && minor == 1)
        strcpy(path, "/dev/console");
    else if (major == 5 && minor == 0)
        strcpy(path, "/dev/tty");
    else
        return false;
    return names_device(path, device);
}

} // namespace

extern "C" {

int ttyname_r(int fd, char *buffer, size_t size)
{
    struct termios t;
    struct stat device;
    int saved = errno;
    if (tcgetattr(fd, &t) != 0 || fstat(fd, &device) != 0) {
        int error = errno == EBADF ? EBADF : ENOTTY;
        errno = saved;
        return error;
    }
    char path[tty_path_max], link[24];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, path, sizeof path - 1);
    if (n > 0)
        path[n] = 0;
    bool found = (n > 0 && names_device(path, device)) || numbered_name(device, path);
    errno = saved;
    if (!found)
        return ENODEV;
    if (strlen(path) >= size)
        return ERANGE;
    strcpy(buffer, path);
    return 0;
}

char *ttyname(int fd)
{
    static char name[tty_path_max];
    int error = ttyname_r(fd, name, sizeof name);
    if (error) {
        errno = error;
        return nullptr;
    }
    return name;
}

}
