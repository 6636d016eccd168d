/* realpath in a fixture folder: relative parts, repeated and trailing
 * slashes, relative and absolute symbolic links, ".." through a link,
 * a loop of links, a file used as a folder, a dangling link, a link to
 * a file at the end of the path; the result
 * in the caller's buffer or a new heap block; no look at /proc.  Paths
 * at PATH_MAX: a link's text and the rest after it must fit in it
 * together.  With the heap exhausted, a path without links still
 * resolves into the caller's buffer; one with a link, or with no
 * buffer, fails with ENOMEM. */
#include "harness.h"
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

static char top[PATH_MAX];
static const char *join(const char *tail);

/* "./" n times, then tail. */
static char *dots(char *buf, size_t n, const char *tail)
{
	size_t i;
	for (i = 0; i < n; i++)
		h_copy(buf + 2 * i, "./", 2);
	h_copy(buf + 2 * n, tail, h_len(tail) + 1);
	return buf;
}

static void test_long(void)
{
	static char text[PATH_MAX + 8], buf[PATH_MAX];
	/* a text of PATH_MAX - 3 bytes; with "/b", PATH_MAX - 1 */
	CHECK_EQ(symlink(dots(text, (PATH_MAX - 4) / 2, "a"), "long"), 0);
	/* a text of PATH_MAX - 1 bytes, the most a link holds, alone */
	CHECK_EQ(symlink(dots(text, (PATH_MAX - 2) / 2, "a"), "longest"), 0);
	test_case("long/b");
	CHECK_STR(realpath("long/b", buf), join("/a/b"));
	test_case("long/b/");
	CHECK(realpath("long/b/", buf) == 0);
	CHECK_ERRNO(ENAMETOOLONG);
	test_case("longest");
	CHECK_STR(realpath("longest", buf), join("/a"));
	test_case("longest/b");
	CHECK(realpath("longest/b", buf) == 0);
	CHECK_ERRNO(ENAMETOOLONG);
	test_case("path of PATH_MAX");
	CHECK(realpath(dots(text, PATH_MAX / 2, ""), buf) == 0);
	CHECK_ERRNO(ENAMETOOLONG);
	test_case("path of PATH_MAX - 1");
	CHECK_STR(realpath(dots(text, PATH_MAX / 2 - 1, "a"), buf), join("/a"));
	test_case(0);
	unlink("long");
	unlink("longest");
}

static void test_heap_exhausted(void)
{
	char buf[PATH_MAX];
	reserve_address_space();
	while (malloc(1))
		;
	CHECK_STR(realpath("a/./b", buf), join("/a/b"));
	errno = 0;
	CHECK(realpath("l1/b", buf) == 0);
	CHECK_ERRNO(ENOMEM);
	errno = 0;
	CHECK(realpath("a/b", 0) == 0);
	CHECK_ERRNO(ENOMEM);
	release_address_space();
	CHECK_STR(realpath("l1/b", buf), join("/a/b"));
}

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
	test_long();
	test_heap_exhausted();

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
