// Terminal attributes and the foreground process group: each is one
// terminal request on the descriptor.  The speeds live in c_cflag, the
// output speed in CBAUD and a differing input speed in CIBAUD.
#include <errno.h>
#include <sys/ioctl.h>
#include <termios.h>

namespace {

constexpr unsigned long set_requests[] = {TCSETS, TCSETSW, TCSETSF};
static_assert(TCSANOW == 0 && TCSADRAIN == 1 && TCSAFLUSH == 2);

int invalid()
{
    errno = EINVAL;
    return -1;
}

} // namespace

extern "C" {

int tcgetattr(int fd, struct termios *t)
{
    return ioctl(fd, TCGETS, t);
}

int tcsetattr(int fd, int when, const struct termios *t)
{
    if ((unsigned int)when > TCSAFLUSH)
        return invalid();
    return ioctl(fd, set_requests[when], t);
}

int tcflush(int fd, int queue)
{
    return ioctl(fd, TCFLSH, queue);
}

// A break of 0 waits for the output to drain.
int tcdrain(int fd)
{
    return ioctl(fd, TCSBRK, 1);
}

int tcsendbreak(int fd, int)
{
    return ioctl(fd, TCSBRK, 0);
}

int tcflow(int fd, int action)
{
    return ioctl(fd, TCXONC, action);
}

pid_t tcgetsid(int fd)
{
    pid_t sid;
    return ioctl(fd, TIOCGSID, &sid) < 0 ? -1 : sid;
}

pid_t tcgetpgrp(int fd)
{
    pid_t pgrp;
    return ioctl(fd, TIOCGPGRP, &pgrp) < 0 ? -1 : pgrp;
}

int tcsetpgrp(int fd, pid_t pgrp)
{
    return ioctl(fd, TIOCSPGRP, &pgrp);
}

speed_t cfgetospeed(const struct termios *t)
{
    return t->c_cflag & CBAUD;
}

speed_t cfgetispeed(const struct termios *t)
{
    speed_t in = (t->c_cflag & CIBAUD) >> IBSHIFT;
    return in ? in : cfgetospeed(t);
}

int cfsetospeed(struct termios *t, speed_t speed)
{
    if (speed & ~(speed_t)CBAUD)
        return invalid();
    t->c_cflag = (t->c_cflag & ~(tcflag_t)CBAUD) | speed;
    return 0;
}

// An input speed of 0 means the output speed's.
int cfsetispeed(struct termios *t, speed_t speed)
{
    if (speed & ~(speed_t)CBAUD)
        return invalid();
    t->c_cflag = (t->c_cflag & ~(tcflag_t)CIBAUD) | (speed << IBSHIFT);
    return 0;
}

int cfsetspeed(struct termios *t, speed_t speed)
{
    if (cfsetospeed(t, speed) != 0)
        return -1;
    return cfsetispeed(t, 0);
}

void cfmakeraw(struct termios *t)
{
    t->c_iflag &= ~(tcflag_t)(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    t->c_oflag &= ~(tcflag_t)OPOST;
    t->c_lflag &= ~(tcflag_t)(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t->c_cflag = (t->c_cflag & ~(tcflag_t)(CSIZE | PARENB)) | CS8;
    t->c_cc[VMIN] = 1;
    t->c_cc[VTIME] = 0;
}

}
