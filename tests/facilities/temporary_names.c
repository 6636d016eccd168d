/* mkstemp, mkostemp and mkdtemp: many names in one folder without a
 * collision, each file new (O_EXCL in the trace), mode 0600 or 0700, the
 * template's prefix kept; templates without six X's refused.  mktemp:
 * names that are free, nothing made, "" for a bad template. */
#include "harness.h"
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#define NAMES 300

static char names[NAMES][80];
static char made[50][80];

int main(void)
{
	char dir[64], t[80];
	struct stat st;
	size_t n;
	int i, j, fd;

	test_path(dir, "/tmp/tinyrt-mkstemp-");
	CHECK_EQ(mkdir(dir, 0700), 0);
	n = h_len(dir);
	umask(0);
	for (i = 0; i < NAMES; i++) {
		h_copy(names[i], dir, n);
		h_copy(names[i] + n, "/f.XXXXXX", 10);
		fd = mkstemp(names[i]);
		CHECK(fd >= 0);
		CHECK_MEM(names[i], dir, n);
		CHECK_MEM(names[i] + n, "/f.", 3);
		CHECK(strcmp(names[i] + n + 3, "XXXXXX") != 0);
		CHECK_EQ(fstat(fd, &st), 0);
		CHECK_EQ(st.st_mode & 07777, 0600);
		CHECK_EQ(st.st_size, 0);
		close(fd);
	}
	for (i = 0; i < NAMES; i++)
		for (j = i + 1; j < NAMES; j++)
			CHECK(strcmp(names[i], names[j]) != 0);

	h_copy(t, dir, n);
	h_copy(t + n, "/c.XXXXXX", 10);
	fd = mkostemp(t, O_CLOEXEC | O_APPEND);
	CHECK(fd >= 0);
	CHECK_EQ(fcntl(fd, F_GETFD), FD_CLOEXEC);
	CHECK_EQ(fcntl(fd, F_GETFL) & (O_APPEND | O_ACCMODE), O_APPEND | O_RDWR);
	close(fd);
	unlink(t);

	h_copy(t, dir, n);
	h_copy(t + n, "/d.XXXXXX", 10);
	CHECK(mkdtemp(t) == t);
	CHECK_EQ(stat(t, &st), 0);
	CHECK(S_ISDIR(st.st_mode) && (st.st_mode & 07777) == 0700);
	CHECK_EQ(rmdir(t), 0);

	if (trace_available()) {
		h_copy(t, dir, n);
		h_copy(t + n, "/t.XXXXXX", 10);
		trace_mark("mkstemp");
		fd = mkstemp(t);
		trace_mark("mkstemp-end");
		CHECK_TRACE(trace_between("mkstemp", "mkstemp-end"), "getrandom(", 1);
		CHECK_TRACE(trace_between("mkstemp", "mkstemp-end"), "O_EXCL", 1);
		close(fd);
		unlink(t);
	}

	{
		static const char *const bad[] = {"", "XXXXX", "/tmp/aXXXXXXb", "/tmp/XXXXxX"};
		for (i = 0; i < 4; i++) {
			char b[32];
			h_copy(b, bad[i], h_len(bad[i]) + 1);
			errno = 0;
			CHECK_FAILS(mkstemp(b), EINVAL);
			CHECK(mkdtemp(b) == 0);
		}
	}
	/* a folder that is not there: the open's error, not EEXIST */
	h_copy(t, "/nonexistent-tinyrt/XXXXXX", 27);
	CHECK_FAILS(mkstemp(t), ENOENT);

	/* mktemp: a free name each time (made here after each call), nothing
	 * made by the call itself. */
	for (i = 0; i < 50; i++) {
		n = h_len(dir);
		h_copy(t, dir, n);
		h_copy(t + n, "/m.XXXXXX", 10);
		trace_mark("mktemp");
		CHECK(mktemp(t) == t);
		trace_mark("mktemp-end");
		CHECK_TRACE(trace_between("mktemp", "mktemp-end"), "open", 0);
		CHECK_EQ(strncmp(t, dir, n), 0);
		CHECK_EQ(strncmp(t + n, "/m.", 3), 0);
		CHECK(strchr(t + n, 'X') == NULL || strcmp(t + n + 3, "XXXXXX") != 0);
		CHECK_EQ(lstat(t, &st), -1);
		fd = open(t, O_WRONLY | O_CREAT | O_EXCL, 0600);
		CHECK(fd >= 0);
		close(fd);
		h_copy(made[i], t, h_len(t) + 1);
	}
	for (i = 0; i < 50; i++)
		unlink(made[i]);
	{
		char b[32];
		h_copy(b, "/tmp/aXXXXX", 12);
		errno = 0;
		CHECK(mktemp(b) == b);
		CHECK_EQ(b[0], 0);
		CHECK_EQ(errno, EINVAL);
	}

	for (i = 0; i < NAMES; i++)
		unlink(names[i]);
	CHECK_EQ(rmdir(dir), 0);
	return test_end();
}
