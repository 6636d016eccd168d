/* Files and paths.  open, creat and open_cloexec always hand the kernel
 * O_LARGEFILE (trace), and open_cloexec sets close-on-exec; lseek carries
 * full 64-bit positions, here on a sparse file that reaches beyond 4 GiB;
 * remove tries rmdir only when unlink says the path is a directory (the
 * trace shows which calls it made); getcwd returns the caller's buffer, or
 * null with the kernel's ERANGE when the path and its NUL do not fit. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <tinyrt.h>

static void join(char *out, const char *dir, const char *name)
{
	while (*dir)
		*out++ = *dir++;
	*out++ = '/';
	while (*name)
		*out++ = *name++;
	*out = 0;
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
	CHECK_ERRNO(ENOENT);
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
	CHECK_FAILS(lseek(fd, -1, SEEK_SET), EINVAL);
	close(fd);
	CHECK_EQ(pipe(fds), 0);
	errno = 0;
	CHECK_FAILS(lseek(fds[0], 0, SEEK_CUR), ESPIPE);
	close(fds[0]);
	close(fds[1]);
}

/* How many unlink and rmdir calls the stretch between two marks made. */
static void check_calls(const char *from, const char *to, int unlinks, int rmdirs)
{
	const char *t;
	if (!trace_available())
		return;
	t = trace_between(from, to);
	CHECK_TRACE(t, "unlink(", unlinks);
	CHECK_TRACE(t, "rmdir(", rmdirs);
}

static void test_remove(void)
{
	static const struct {
		const char *what, *name; /* name in the test's folder, "" for the folder */
		int result, error, rmdirs;
	} cases[] = {
		{"a file: unlink alone", "file", 0, 0, 0},
		{"a missing path: ENOENT, no rmdir", "missing", -1, ENOENT, 0},
		{"a full folder: rmdir's own error", "", -1, ENOTEMPTY, 1},
		{"an empty folder: EISDIR, then rmdir", "inner", 0, 0, 1},
		{"the folder, now empty", "", 0, 0, 1},
	};
	char dir[64], target[80], end_mark[80];
	unsigned int i;

	test_path(dir, "/tmp/tinyrt-remove-");
	CHECK_EQ(mkdir(dir, 0700), 0);
	join(target, dir, "inner");
	CHECK_EQ(mkdir(target, 0700), 0);
	join(target, dir, "file");
	close(creat(target, 0600));

	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		struct stat st;
		int r, e;
		test_case(cases[i].what);
		if (*cases[i].name)
			join(target, dir, cases[i].name);
		else
			h_copy(target, dir, h_len(dir) + 1);
		join(end_mark, cases[i].what, "end");
		trace_mark(cases[i].what);
		errno = 0;
		r = remove(target);
		e = errno;
		trace_mark(end_mark);
		CHECK_EQ(r, cases[i].result);
		if (r == 0)
			CHECK_EQ(stat(target, &st), -1);
		else
			CHECK_SAVED_ERRNO(e, cases[i].error);
		check_calls(cases[i].what, end_mark, 1, cases[i].rmdirs);
	}
	test_case(0);
}

static void test_getcwd(void)
{
	char dir[64], where[256], small[256];
	size_t n;

	/* A known path, so that the boundary is known. */
	test_path(dir, "/tmp/tinyrt-getcwd-");
	CHECK_EQ(mkdir(dir, 0700), 0);
	CHECK_EQ(chdir(dir), 0);
	CHECK(getcwd(where, sizeof where) == where);
	CHECK_STR(where, dir);
	n = h_len(dir);

	/* Room for the path but not its NUL: ERANGE, and null. */
	errno = 0;
	CHECK(getcwd(small, n) == 0);
	CHECK_ERRNO(ERANGE);
	/* Exactly enough, at the end of a page: nothing written past it. */
	{
		char *tight = (char *)guard_tail(n + 1);
		CHECK(getcwd(tight, n + 1) == tight);
		CHECK_STR(tight, dir);
	}
	CHECK_EQ(chdir("/"), 0);
	CHECK_EQ(rmdir(dir), 0);
}

int main(void)
{
	test_path(path, "/tmp/tinyrt-open-");
	test_open();
	test_lseek();
	unlink(path);
	test_remove();
	test_getcwd();
	return test_end();
}
