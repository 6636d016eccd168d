/* remove and getcwd.  remove tries rmdir only when unlink says the path is
 * a directory (the trace shows which calls it made); getcwd returns the
 * caller's buffer, or null with the kernel's ERANGE when the path and its
 * NUL do not fit. */
#include "harness.h"
#include <errno.h>
#include <stdio.h>
#include <sys/stat.h>

/* stem and the process id, so that parallel runs do not meet. */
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

static void join(char *out, const char *dir, const char *name)
{
	while (*dir)
		*out++ = *dir++;
	*out++ = '/';
	while (*name)
		*out++ = *name++;
	*out = 0;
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
	char dir[64], file[80], inner[80], missing[80];
	struct stat st;
	int r, e;

	make_name(dir, "/tmp/tinyrt-remove-");
	join(file, dir, "file");
	join(inner, dir, "inner");
	join(missing, dir, "missing");
	CHECK_EQ(mkdir(dir, 0700), 0);
	CHECK_EQ(mkdir(inner, 0700), 0);
	close(creat(file, 0600));

	/* A file: unlink alone. */
	trace_mark("file");
	r = remove(file);
	trace_mark("file-end");
	CHECK_EQ(r, 0);
	CHECK_EQ(stat(file, &st), -1);
	check_calls("file", "file-end", 1, 0);

	/* A missing path: ENOENT from unlink, and no rmdir. */
	trace_mark("missing");
	r = remove(missing);
	e = errno;
	trace_mark("missing-end");
	CHECK_EQ(r, -1);
	CHECK_EQ(e, ENOENT);
	check_calls("missing", "missing-end", 1, 0);

	/* A directory that is not empty: rmdir's own error. */
	trace_mark("full");
	r = remove(dir);
	e = errno;
	trace_mark("full-end");
	CHECK_EQ(r, -1);
	CHECK_EQ(e, ENOTEMPTY);
	check_calls("full", "full-end", 1, 1);

	/* An empty directory: unlink says EISDIR, rmdir removes it. */
	trace_mark("dir");
	r = remove(inner);
	trace_mark("dir-end");
	CHECK_EQ(r, 0);
	CHECK_EQ(stat(inner, &st), -1);
	check_calls("dir", "dir-end", 1, 1);

	CHECK_EQ(remove(dir), 0);
}

static void test_getcwd(void)
{
	char dir[64], where[256], small[256];
	size_t n;

	/* A known path, so that the boundary is known. */
	make_name(dir, "/tmp/tinyrt-getcwd-");
	CHECK_EQ(mkdir(dir, 0700), 0);
	CHECK_EQ(chdir(dir), 0);
	CHECK(getcwd(where, sizeof where) == where);
	CHECK_STR(where, dir);
	n = h_len(dir);

	/* Room for the path but not its NUL: ERANGE, and null. */
	errno = 0;
	CHECK(getcwd(small, n) == 0);
	CHECK_EQ(errno, ERANGE);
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
	test_remove();
	test_getcwd();
	return test_end();
}
