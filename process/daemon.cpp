// daemon: detach from the terminal and the session.  The directory and
// the standard descriptors change in the caller, before the one fork;
// the parent ends at once and the child leads a new session and gets 0,
// so that the usual "if (daemon(0, 0) != 0) exit(1);" keeps it.
#include <fcntl.h>
#include <unistd.h>

extern "C" int daemon(int nochdir, int noclose)
{
    if (!nochdir && chdir("/") < 0)
        return -1;
    if (!noclose) {
        const int null_fd = open("/dev/null", O_RDWR);
        if (null_fd < 0)
            return -1;
        const bool failed = dup2(null_fd, 0) < 0 || dup2(null_fd, 1) < 0 || dup2(null_fd, 2) < 0;
        // With a standard descriptor closed, open returns it: that one
        // now holds /dev/null and stays.
        if (null_fd > 2)
            close(null_fd);
        if (failed)
            return -1;
    }
    switch (fork()) {
    case -1:
        return -1;
    case 0:
        return setsid() < 0 ? -1 : 0;
    default:
        _exit(0);
    }
}
