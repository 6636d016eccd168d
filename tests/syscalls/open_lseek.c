/* open, creat and open_cloexec always hand the kernel O_LARGEFILE (trace);
 * open_cloexec sets close-on-exec; lseek carries full 64-bit positions,
 * here on a sparse file that reaches beyond 4 GiB. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <tinyrt.h>

static void make_name(char *path, const char *stem)
{
	char digits[12];
	int n = 0;
	unsigned int pid = (unsigned int)getpid();
	while (*stem)
		*path++ = *stem++;
	do
		digits[n++] = (char)('0' + pid % 10);
	while (pid /= 10);
	while (n)
		*path++ = digits[--n];
	*path = 0;
}

static void check_trace(const char *from, const char *to, const char *needle)
{
	if (trace_available())
		CHECK_TRACE(trace_between(from, to), needle, 1);
}

static char path[64];

static void test_open(void)
{
	int fd;
	struct stat st;

	trace_mark("open");
	fd = open("/dev/null", O_RDONLY);
	trace_mark("open-end");
	CHECK(fd >= 0);
	CHECK_EQ(fcntl(fd, F_GETFD), 0);
	close(fd);
	check_trace("open", "open-end", "open(\"/dev/null\",O_RDONLY|O_LARGEFILE)");

	/* creat is open with O_WRONLY | O_CREAT | O_TRUNC, and the mode. */
	umask(0);
	trace_mark("creat");
	fd = creat(path, 0640);
	trace_mark("creat-end");
	CHECK(fd >= 0);
	CHECK_EQ(fstat(fd, &st), 0);
	CHECK_EQ(st.st_mode & 0777, 0640);
	CHECK_EQ(fcntl(fd, F_GETFL) & O_ACCMODE, O_WRONLY);
	close(fd);
	check_trace("creat", "creat-end", "O_WRONLY|O_CREAT|O_LARGEFILE|O_TRUNC,0640)");

	trace_mark("cloexec");
	fd = open_cloexec(path, O_RDWR, 0);
	trace_mark("cloexec-end");
	CHECK(fd >= 0);
	CHECK_EQ(fcntl(fd, F_GETFD), FD_CLOEXEC);
	close(fd);
	check_trace("cloexec", "cloexec-end", "O_RDWR|O_LARGEFILE)");

	/* A failed open sets nothing on no descriptor. */
	trace_mark("cloexec-fail");
	fd = open_cloexec("/nonexistent/tinyrt", O_RDONLY, 0);
	trace_mark("cloexec-fail-end");
	CHECK_EQ(fd, -1);
	CHECK_EQ(errno, ENOENT);
	if (trace_available())
		CHECK_TRACE(trace_between("cloexec-fail", "cloexec-fail-end"), "fcntl", 0);
}

#define GIB (1024LL * 1024 * 1024)

static void test_lseek(void)
{
	const off_t far = 5 * GIB + 3;
	struct stat st;
	int fd = open(path, O_RDWR | O_TRUNC), fds[2];

	CHECK(fd >= 0);
	trace_mark("far");
	CHECK_EQ(lseek(fd, far, SEEK_SET), far);
	trace_mark("far-end");
	/* The offset travels as its high and low words. */
	check_trace("far", "far-end", ",1,1073741827,");
	CHECK_EQ(write(fd, "x", 1), 1);
	CHECK_EQ(lseek(fd, 0, SEEK_CUR), far + 1);
	CHECK_EQ(lseek(fd, -(far + 1), SEEK_END), 0);
	CHECK_EQ(lseek(fd, -1, SEEK_END), far);
	CHECK_EQ(fstat(fd, &st), 0);
	CHECK_EQ(st.st_size, far + 1);
	close(fd);

	/* Reopened (a file beyond 2 GiB needs O_LARGEFILE), read at the far end. */
	fd = open(path, O_RDONLY);
	CHECK(fd >= 0);
	CHECK_EQ(lseek(fd, 0, SEEK_END), far + 1);
	{
		char c = 0;
		CHECK_EQ(pread(fd, &c, 1, far), 1);
		CHECK_EQ(c, 'x');
	}

	/* Failures are the 64-bit -1, both words. */
	errno = 0;
	CHECK_EQ(lseek(fd, -1, SEEK_SET), -1LL);
	CHECK_EQ(errno, EINVAL);
	close(fd);
	CHECK_EQ(pipe(fds), 0);
	errno = 0;
	CHECK_EQ(lseek(fds[0], 0, SEEK_CUR), -1LL);
	CHECK_EQ(errno, ESPIPE);
	close(fds[0]);
	close(fds[1]);
}

int main(void)
{
	make_name(path, "/tmp/tinyrt-open-");
	test_open();
	test_lseek();
	unlink(path);
	return test_end();
}
