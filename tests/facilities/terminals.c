/* Pseudo-terminals, the terminal test and shared-memory objects: a real
 * master and slave pair that carries bytes both ways; ptsname on what is
 * no master; isatty true for both ends of a pair and never changing
 * errno; shm_open's close-on-exec file under /dev/shm and the names it
 * refuses. */
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include "harness.h"

/* n bytes from fd, in as many reads as they take; the count read. */
static int read_some(int fd, char *buf, int n)
{
	int got = 0;
	while (got < n) {
		ssize_t k = read(fd, buf + got, (size_t)(n - got));
		if (k <= 0)
			break;
		got += (int)k;
	}
	return got;
}

static void pseudo_terminals(void)
{
	char buf[16] = {0}, *name, first[32];
	int master, slave, other, fd;

	master = getpt();
	if (master < 0 && (errno == ENOENT || errno == ENODEV)) {
		test_left_out("no /dev/ptmx here: pseudo-terminals");
		return;
	}
	CHECK(master >= 0);
	CHECK((fcntl(master, F_GETFL) & O_ACCMODE) == O_RDWR);
	CHECK_EQ(unlockpt(master), 0);
	name = ptsname(master);
	CHECK(name != NULL);
	if (!name)
		return;
	CHECK(h_mem_eq(name, "/dev/pts/", 9) && name[9] >= '0' && name[9] <= '9');
	h_copy(first, name, h_len(name) + 1);
	slave = openat(AT_FDCWD, name, O_RDWR | O_NOCTTY, 0);
	CHECK(slave >= 0);

	/* bytes both ways (the line discipline turns "\n" into "\r\n" out) */
	CHECK_EQ(write(master, "ping\n", 5), 5);
	CHECK_EQ(read(slave, buf, sizeof buf), 5);
	CHECK_MEM(buf, "ping\n", 5);
	CHECK_EQ(write(slave, "pong\n", 5), 5);
	/* the master reads the echo of its own line, then the slave's */
	CHECK_EQ(read_some(master, buf, 12), 12);
	CHECK_MEM(buf, "ping\r\npong\r\n", 12);

	/* isatty: both ends, neither of them this process's controlling
	 * terminal; errno stays as it was either way */
	errno = 1234;
	CHECK_EQ(isatty(master), 1);
	CHECK_EQ(isatty(slave), 1);
	CHECK_ERRNO(1234);

	/* a second pair: a new number, and the buffer overwritten */
	other = getpt();
	CHECK(other >= 0);
	CHECK(ptsname(other) == name);
	CHECK(strcmp(name, first) != 0);

	/* ptsname and unlockpt on descriptors that are no master */
	errno = 0;
	CHECK(ptsname(slave) == NULL);
	CHECK_ERRNO(ENOTTY);
	fd = openat(AT_FDCWD, "/dev/null", O_RDONLY, 0);
	errno = 0;
	CHECK(ptsname(fd) == NULL);
	CHECK_ERRNO(ENOTTY);
	CHECK_FAILS(unlockpt(fd), ENOTTY);
	close(fd);
	close(other);
	close(slave);
	close(master);
}

static void terminal_test(void)
{
	char path[64];
	int fd, p[2];
	test_path(path, "/tmp/tinyrt-isatty-");
	fd = openat(AT_FDCWD, path, O_RDWR | O_CREAT, 0600);
	CHECK(fd >= 0);
	CHECK_EQ(pipe(p), 0);
	errno = 1234;
	CHECK_EQ(isatty(fd), 0);
	CHECK_EQ(isatty(p[0]), 0);
	CHECK_EQ(isatty(openat(AT_FDCWD, "/dev/null", O_RDONLY, 0)), 0);
	close(fd);
	CHECK_EQ(isatty(fd), 0); /* closed */
	CHECK_EQ(isatty(-1), 0);
	CHECK_ERRNO(1234);
	unlink(path);
}

static void shared_memory(void)
{
	static const char *const refused[] = {
		"../etc/passwd", "/../x", "a/b", "/a/b", "a/", "//a", ".", "..", "/.", "/..", "", "/",
	};
	char name[40], path[64], longest[260];
	struct stat st;
	size_t i;
	int fd, flags;

	if (stat("/dev/shm", &st) != 0 || !S_ISDIR(st.st_mode)) {
		test_left_out("no /dev/shm here: shared memory");
		return;
	}
	/* A shared-memory name is one file name, so not test_path's: the
	 * process id keeps it apart, O_EXCL keeps it the test's own. */
	h_copy(name, "tinyrt-shm-", 11);
	*h_put_decimal(name + 11, (unsigned long)getpid()) = 0;
	h_copy(path, "/dev/shm/", 9);
	h_copy(path + 9, name, h_len(name) + 1);

	trace_mark("shm");
	fd = shm_open(name, O_CREAT | O_EXCL | O_RDWR, 0600);
	trace_mark("shm-end");
	CHECK(fd >= 0);
	flags = fcntl(fd, F_GETFD);
	CHECK_EQ(flags, FD_CLOEXEC);
	CHECK_EQ(stat(path, &st), 0);
	CHECK(S_ISREG(st.st_mode) && (st.st_mode & 0777) == 0600);
	CHECK_EQ(write(fd, "shared", 6), 6);
	close(fd);
	CHECK_TRACE(trace_between("shm", "shm-end"), path, 1);

	/* a leading "/" names the same object, through a doubled "/" */
	{
		char slashed[48];
		slashed[0] = '/';
		h_copy(slashed + 1, name, h_len(name) + 1);
		trace_mark("slashed");
		fd = shm_open(slashed, O_RDONLY, 0);
		trace_mark("slashed-end");
		CHECK(fd >= 0);
		CHECK_EQ(fstat(fd, &st), 0);
		CHECK_EQ(st.st_size, 6);
		close(fd);
		CHECK_TRACE(trace_between("slashed", "slashed-end"), "\"/dev/shm//tinyrt-shm-", 1);
		CHECK_EQ(shm_unlink(slashed), 0);
	}
	CHECK_FAILS(stat(path, &st), ENOENT);
	CHECK_FAILS(shm_unlink(name), ENOENT);

	/* names that would leave /dev/shm, or name no file, reach no call */
	trace_mark("refused");
	for (i = 0; i < sizeof refused / sizeof refused[0]; i++) {
		errno = 0;
		CHECK_FAILS(shm_open(refused[i], O_CREAT | O_RDWR | O_TRUNC, 0600), EINVAL);
		errno = 0;
		CHECK_FAILS(shm_unlink(refused[i]), EINVAL);
	}
	trace_mark("refused-end");
	CHECK_TRACE(trace_between("refused", "refused-end"), "open", 0);
	CHECK_TRACE(trace_between("refused", "refused-end"), "unlink", 0);

	/* names up to the longest file name; one more is too long */
	for (i = 0; i < 256; i++)
		longest[i] = 'n';
	longest[255] = 0;
	errno = 0;
	CHECK_FAILS(fd = shm_open(longest, O_RDONLY, 0), ENOENT);
	longest[255] = 'n';
	longest[256] = 0;
	errno = 0;
	CHECK_FAILS(shm_open(longest, O_RDONLY, 0), ENAMETOOLONG);
}

int main(void)
{
	pseudo_terminals();
	terminal_test();
	shared_memory();
	return test_end();
}
