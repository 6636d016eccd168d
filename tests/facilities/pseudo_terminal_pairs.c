/* Pseudo-terminal pairs: posix_openpt's flags, grantpt and ptsname_r on
 * masters and on what is none, openpty's settings and window size on the
 * slave, and forkpty's child in a session of its own whose controlling
 * terminal and standard descriptors are the slave. */
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pty.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include "harness.h"

static void opening_and_naming(int master)
{
	char name[TTY_NAME_MAX], tiny[10];
	int fd;
	CHECK((fcntl(master, F_GETFL) & O_ACCMODE) == O_RDWR);
	CHECK_EQ(grantpt(master), 0);
	CHECK_EQ(unlockpt(master), 0);
	CHECK_EQ(ptsname_r(master, name, sizeof name), 0);
	CHECK_STR(name, ptsname(master));
	errno = 0;
	CHECK_EQ(ptsname_r(master, tiny, sizeof tiny), ERANGE);
	CHECK_ERRNO(ERANGE);
	CHECK_EQ(ptsname_r(master, name, strlen(ptsname(master)) + 1), 0);
	CHECK_EQ(ptsname_r(-1, name, sizeof name), EBADF);
	fd = open("/dev/null", O_RDWR);
	CHECK_EQ(ptsname_r(fd, name, sizeof name), ENOTTY);
	CHECK_FAILS(grantpt(fd), EINVAL);
	CHECK_FAILS(grantpt(-1), EBADF);
	close(fd);
}

static void pair_with_settings(void)
{
	struct termios settings, got;
	struct winsize size = {30, 100, 0, 0}, got_size;
	char name[TTY_NAME_MAX] = "";
	int master, slave;
	memset(&settings, 0, sizeof settings);
	settings.c_cflag = CS8 | CREAD | B9600;
	settings.c_cc[VMIN] = 1;
	CHECK_EQ(openpty(&master, &slave, name, &settings, &size), 0);
	CHECK(h_mem_eq(name, "/dev/pts/", 9));
	CHECK_STR(name, ptsname(master));
	CHECK_EQ(tcgetattr(slave, &got), 0);
	CHECK_EQ(got.c_lflag & ECHO, 0);
	CHECK_EQ(got.c_cflag & CSIZE, CS8);
	CHECK_EQ(ioctl(slave, TIOCGWINSZ, &got_size), 0);
	CHECK_EQ(got_size.ws_row, 30);
	CHECK_EQ(got_size.ws_col, 100);
	/* raw: bytes go through as they are */
	CHECK_EQ(write(master, "a\nb", 3), 3);
	CHECK_EQ(read(slave, name, sizeof name), 3);
	CHECK_MEM(name, "a\nb", 3);
	close(slave);
	close(master);
	CHECK_EQ(openpty(&master, &slave, 0, 0, 0), 0);
	CHECK(isatty(slave));
	close(slave);
	close(master);
}

int main(void)
{
	char out[64];
	int master = posix_openpt(O_RDWR | O_NOCTTY), status, got = 0;
	ssize_t n;
	pid_t pid;
	if (master < 0 && (errno == ENOENT || errno == ENODEV))
		return test_skip("no /dev/ptmx here");
	CHECK(master >= 0);
	opening_and_naming(master);
	close(master);
	pair_with_settings();

	pid = forkpty(&master, out, 0, 0);
	if (pid == 0) {
		/* the child: a session leader on the slave, which is its
		   controlling terminal and its standard descriptors */
		pid_t me = getpid();
		char verdict[] = "child ......\n";
		int ok;
		verdict[6] = getsid(0) == me ? 'o' : 'x';
		verdict[7] = tcgetpgrp(0) == me ? 'o' : 'x';
		verdict[8] = isatty(0) ? 'o' : 'x';
		verdict[9] = isatty(1) ? 'o' : 'x';
		verdict[10] = isatty(2) ? 'o' : 'x';
		/* qemu-user answers TIOCGSID wrongly */
		verdict[11] = under_qemu_user() || tcgetsid(1) == me ? 'o' : 'x';
		ok = !h_find(verdict, "x");
		write(1, verdict, sizeof verdict - 1);
		_exit(ok ? 0 : 1);
	}
	CHECK(pid > 0);
	if (pid < 0)
		return test_end();
	CHECK(h_mem_eq(out, "/dev/pts/", 9));
	memset(out, 0, sizeof out);
	while (got < 14 && (n = read(master, out + got, sizeof out - 1 - (size_t)got)) > 0)
		got += (int)n;
	CHECK_STR(out, "child oooooo\r\n");
	CHECK_EQ(waitpid(pid, &status, 0), pid);
	CHECK(EXITED_WITH(status, 0));
	close(master);

	/* login_tty on a descriptor that is no terminal, in a child */
	pid = fork();
	if (pid == 0) {
		int fd = open("/dev/null", O_RDWR);
		_exit(login_tty(fd) == -1 && errno == ENOTTY ? 0 : 1);
	}
	CHECK_EQ(waitpid(pid, &status, 0), pid);
	CHECK(EXITED_WITH(status, 0));
	return test_end();
}
