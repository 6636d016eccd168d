/* A pseudo-terminal pair: ttyname names the slave, tcgetattr and
 * tcsetattr carry the record to the kernel and back (cfmakeraw's modes,
 * the speeds in c_cflag), tcflush throws away waiting input, and a
 * session leader that takes the terminal sees its group through
 * tcgetpgrp and tcgetsid.  Failures: a file is no terminal, a bad
 * descriptor, an unknown when. */
#include "harness.h"
#include <errno.h>
#include <stddef.h>
#include <string.h>
#include <sys/ioctl.h>
#include <termios.h>

static int master, slave;
static char slave_path[32];

static int open_pair(void)
{
	int unlock = 0;
	unsigned int n;
	char *p;
	master = open("/dev/ptmx", O_RDWR | O_NOCTTY, 0);
	if (master < 0 || ioctl(master, 0x80045431, &unlock) != 0 || ioctl(master, 0x40045430, &n) != 0)
		return 0;
	h_copy(slave_path, "/dev/pts/", 9);
	p = h_put_decimal(slave_path + 9, n);
	*p = 0;
	slave = open(slave_path, O_RDWR | O_NOCTTY, 0);
	return slave >= 0;
}

static void take_terminal(void)
{
	CHECK_EQ(setsid(), getpid());
	CHECK_EQ(ioctl(slave, TIOCSCTTY, 0), 0);
	CHECK_EQ(tcgetpgrp(slave), getpgrp());
	CHECK_EQ(tcsetpgrp(slave, getpgrp()), 0);
	/* qemu-user 7.2 passes TIOCGSID to the kernel but never copies the
	 * answer back, so the result there is whatever the stack held (a
	 * preset 12345 comes back as 12345): the real kernel checks it. */
	if (!under_qemu_user())
		CHECK_EQ(tcgetsid(slave), getpid());
}

int main(void)
{
	struct termios t, back;
	char small[8], buf[16];
	int fd;

	if (!open_pair())
		return test_skip("no pseudo-terminals here");
	if (trace_available()) {
		/* first, and on no record: qemu prints a record's c_line as a
		 * raw byte, which cuts the trace's text from there on */
		trace_mark("drain");
		tcsetattr(-1, TCSADRAIN, 0);
		tcsetattr(-1, TCSAFLUSH, 0);
		trace_mark("drain-end");
		CHECK_TRACE(trace_between("drain", "drain-end"), "ioctl(-1,TCSETSW,", 1);
		CHECK_TRACE(trace_between("drain", "drain-end"), "ioctl(-1,TCSETSF,", 1);
	}

	CHECK_STR(ttyname(slave), slave_path);
	CHECK_EQ(ttyname_r(slave, buf, sizeof buf), 0);
	CHECK_STR(buf, slave_path);
	CHECK_EQ(ttyname_r(slave, small, sizeof small), ERANGE);
	fd = open("/proc/self/exe", O_RDONLY, 0);
	errno = 0;
	CHECK(ttyname(fd) == 0);
	CHECK_ERRNO(ENOTTY);
	CHECK_EQ(ttyname_r(-1, buf, sizeof buf), EBADF);

	CHECK_EQ(tcgetattr(slave, &t), 0);
	cfmakeraw(&t);
	CHECK_EQ(cfsetospeed(&t, B38400), 0);
	CHECK_EQ(cfsetispeed(&t, 0), 0);
	CHECK_EQ(cfgetospeed(&t), B38400);
	CHECK_EQ(cfgetispeed(&t), B38400);
	t.c_cc[VINTR] = 7;
	CHECK_EQ(tcsetattr(slave, TCSANOW, &t), 0);
	memset(&back, 0, sizeof back);
	CHECK_EQ(tcgetattr(slave, &back), 0);
	CHECK_EQ(back.c_lflag & (ICANON | ECHO | ISIG), 0);
	CHECK_EQ(back.c_cflag & CSIZE, CS8);
	CHECK_EQ(back.c_oflag & OPOST, 0);
	CHECK_EQ(back.c_cc[VINTR], 7);
	CHECK_EQ(back.c_cc[VMIN], 1);
	CHECK_EQ(cfgetospeed(&back), B38400);
	errno = 0;
	CHECK_FAILS(tcsetattr(slave, 3, &t), EINVAL);
	CHECK_EQ(cfsetospeed(&t, 0x100), -1);
	CHECK_FAILS(tcgetattr(fd, &t), ENOTTY);
	close(fd);

	/* input waiting on the slave is thrown away */
	CHECK_EQ(write(master, "abc", 3), 3);
	usleep(20000);
	CHECK_EQ(tcflush(slave, TCIFLUSH), 0);
	CHECK_EQ(fcntl(slave, F_SETFL, O_NONBLOCK), 0);
	CHECK_FAILS(read(slave, buf, sizeof buf), EAGAIN);
	CHECK_EQ(tcdrain(slave), 0);

	/* no controlling terminal yet; then a new session takes this one */
	CHECK_EQ(tcgetpgrp(slave), -1);
	CHECK(EXITED_WITH(run_child(take_terminal), 0));
	CHECK_FAILS(tcgetpgrp(-1), EBADF);
	return test_end();
}
