// Pseudo-terminal pairs: POSIX's opening and naming calls beside getpt
// and ptsname, and the one-call forms that open a pair, make a slave a
// session's controlling terminal and fork onto it.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pty.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>
#include <utmp.h>

extern "C" {

int posix_openpt(int flags) { return open("/dev/ptmx", flags); }

int grantpt(int master)
{
    unsigned int number;
    if (ioctl(master, TIOCGPTN, &number) == 0)
        return 0;
    if (errno != EBADF)
        errno = EINVAL;
    return -1;
}

int ptsname_r(int master, char *buffer, size_t size)
{
    unsigned int number;
    if (ioctl(master, TIOCGPTN, &number) != 0) {
        if (errno != EBADF)
            errno = ENOTTY;
        return errno;
    }
    if ((size_t)snprintf(buffer, size, "/dev/pts/%u", number) >= size)
        return errno = ERANGE;
    return 0;
}

int openpty(int *master, int *slave, char *name, const struct termios *settings,
            const struct winsize *size)
{
    char path[TTY_NAME_MAX];
    int m = posix_openpt(O_RDWR | O_NOCTTY);
    if (m < 0)
        return -1;
    int s = -1;
    if (unlockpt(m) != 0 || ptsname_r(m, path, sizeof path) != 0 ||
        (s = open(path, O_RDWR | O_NOCTTY)) < 0 ||
        (settings && tcsetattr(s, TCSAFLUSH, settings) != 0) ||
        (size && ioctl(s, TIOCSWINSZ, size) != 0)) {
        int error = errno;
        if (s >= 0)
            close(s);
        close(m);
        errno = error;
        return -1;
    }
    if (name)
        for (int i = 0; (name[i] = path[i]) != 0; i++)
            ;
    *master = m;
    *slave = s;
    return 0;
}

int login_tty(int fd)
{
    if (setsid() < 0 || ioctl(fd, TIOCSCTTY, 0) != 0)
        return -1;
    for (int i = 0; i < 3; i++)
        if (dup2(fd, i) < 0)
            return -1;
    if (fd > 2)
        close(fd);
    return 0;
}

pid_t forkpty(int *master, char *name, const struct termios *settings, const struct winsize *size)
{
    int m, s;
    if (openpty(&m, &s, name, settings, size) != 0)
        return -1;
    pid_t pid = fork();
    if (pid == 0) {
        close(m);
        if (login_tty(s) != 0)
            _exit(1);
        return 0;
    }
    close(s);
    if (pid < 0) {
        int error = errno;
        close(m);
        errno = error;
        return -1;
    }
    *master = m;
    return pid;
}

}
