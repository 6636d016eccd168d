/* realpath in a fixture folder: relative parts, repeated and trailing
 * slashes, relative and absolute symbolic links, ".." through a link,
 * a loop of links, a file used as a folder, a dangling link, a link to
 * a file at the end of the path; the result
 * in the caller's buffer or a new heap block; no look at /proc. */
#include "harness.h"
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

static char top[PATH_MAX];

static const char *join(const char *tail)
{
	static char buf[PATH_MAX];
	size_t n = h_len(top);
	h_copy(buf, top, n);
	h_copy(buf + n, tail, h_len(tail) + 1);
	return buf;
}

int main(void)
{
	static const struct {
		const char *path, *want; /* want: under the fixture, or null */
		int error;
	} cases[] = {
		{"a/b", "/a/b", 0},
		{"./a//b/", "/a/b", 0},
		{"l1/b", "/a/b", 0},
		{"l1", "/a", 0},
		{"a/up/a/b/..", "/a", 0},
		{"abs/../..", "", 0},
		{"chain", "/a/b", 0},
		{"a/b/../../file", "/file", 0},
		{"loop", 0, ELOOP},
		{"file/x", 0, ENOTDIR},
		{"dangling", 0, ENOENT},
		{"flink", "/file", 0},
		{"a/up/flink", "/file", 0},
		{"flink/", 0, ENOTDIR},
		{"flink/x", 0, ENOTDIR},
		{"missing/..", 0, ENOENT},
	};
	char dir[64], buf[PATH_MAX], *p;
	size_t i;

	test_path(dir, "/tmp/tinyrt-realpath-");
	CHECK_EQ(mkdir(dir, 0700), 0);
	CHECK_EQ(chdir(dir), 0);
	CHECK(getcwd(top, sizeof top) != 0); /* the kernel's own canonical form */
	CHECK_EQ(mkdir("a", 0700), 0);
	CHECK_EQ(mkdir("a/b", 0700), 0);
	close(open("file", O_WRONLY | O_CREAT, 0600));
	CHECK_EQ(symlink("a", "l1"), 0);
	CHECK_EQ(symlink("..", "a/up"), 0);
	CHECK_EQ(symlink(join("/a/b"), "abs"), 0);
	CHECK_EQ(symlink("l1/up/abs", "chain"), 0);
	CHECK_EQ(symlink("loop", "loop"), 0);
	CHECK_EQ(symlink("nowhere", "dangling"), 0);
	CHECK_EQ(symlink("file", "flink"), 0);

	trace_mark("realpath");
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		test_case(cases[i].path);
		errno = 0;
		p = realpath(cases[i].path, buf);
		if (cases[i].want) {
			CHECK(p == buf);
			CHECK_STR(p, join(cases[i].want));
		} else {
			CHECK(p == 0);
			CHECK_ERRNO(cases[i].error);
		}
	}
	test_case(0);
	trace_mark("realpath-end");
	if (trace_available())
		CHECK_TRACE(trace_between("realpath", "realpath-end"), "/proc", 0);

	CHECK_STR(realpath("/", buf), "/");
	CHECK_STR(realpath("//", buf), "/");
	CHECK_STR(realpath("/..", buf), "/");
	p = realpath("a/b", 0);
	CHECK_STR(p, join("/a/b"));
	free(p);
	CHECK(realpath("", buf) == 0);
	CHECK_ERRNO(ENOENT);
	CHECK(realpath(0, buf) == 0);
	CHECK_ERRNO(EINVAL);

	unlink("l1");
	unlink("a/up");
	unlink("abs");
	unlink("chain");
	unlink("loop");
	unlink("dangling");
	unlink("flink");
	unlink("file");
	rmdir("a/b");
	rmdir("a");
	CHECK_EQ(chdir("/"), 0);
	CHECK_EQ(rmdir(dir), 0);
	return test_end();
}
