/* fopen: each mode string becomes the open flags the kernel sees (the
 * trace shows them, with O_LARGEFILE from open and the permission 0666
 * where a file may be made), the handle is the descriptor plus one, and a
 * failed open is the null handle with the kernel's reason in errno.  "x"
 * never truncates a file that is there, "e" closes across exec, and
 * fdopen with "a" makes the descriptor append. */
#include "harness.h"
#include <errno.h>
#include <stdio.h>

static const struct {
	const char *mode;
	const char *flags; /* as the trace prints the open's arguments */
} modes[] = {
	/* qemu prints the flags in an order of its own. */
	{"r", ",O_RDONLY|O_LARGEFILE)"},
	{"rb", ",O_RDONLY|O_LARGEFILE)"},
	{"x", ",O_RDONLY|O_LARGEFILE)"},
	{"", ",O_RDONLY|O_LARGEFILE)"},
	{"wr", ",O_RDONLY|O_LARGEFILE)"},
	{"r+", ",O_RDWR|O_LARGEFILE)"},
	{"+r", ",O_RDWR|O_LARGEFILE)"},
	{"w", ",O_WRONLY|O_CREAT|O_LARGEFILE|O_TRUNC,0666)"},
	{"wb", ",O_WRONLY|O_CREAT|O_LARGEFILE|O_TRUNC,0666)"},
	{"rw", ",O_WRONLY|O_CREAT|O_LARGEFILE|O_TRUNC,0666)"},
	{"w+", ",O_RDWR|O_CREAT|O_LARGEFILE|O_TRUNC,0666)"},
	{"a", ",O_WRONLY|O_APPEND|O_CREAT|O_LARGEFILE,0666)"},
	{"a+", ",O_RDWR|O_APPEND|O_CREAT|O_LARGEFILE,0666)"},
	{"+ab", ",O_RDWR|O_APPEND|O_CREAT|O_LARGEFILE,0666)"},
	{"ar", ",O_RDONLY|O_LARGEFILE)"},
	{"re", ",O_RDONLY|O_LARGEFILE|O_CLOEXEC)"},
	{"rx", ",O_RDONLY|O_LARGEFILE)"},
	{"r+x", ",O_RDWR|O_LARGEFILE)"},
	{"wx", ",O_WRONLY|O_CREAT|O_EXCL|O_LARGEFILE|O_TRUNC,0666)"},
	{"xw", ",O_WRONLY|O_CREAT|O_EXCL|O_LARGEFILE|O_TRUNC,0666)"},
	{"w+xe", ",O_RDWR|O_CREAT|O_EXCL|O_LARGEFILE|O_TRUNC|O_CLOEXEC,0666)"},
	{"ax", ",O_WRONLY|O_APPEND|O_CREAT|O_EXCL|O_LARGEFILE,0666)"},
};

/* Whether the file holds exactly want. */
static void holds(const char *path, const char *want)
{
	char buf[16];
	int fd = open(path, O_RDONLY, 0);
	ssize_t n = read(fd, buf, sizeof buf);
	close(fd);
	h_check_mem(buf, want, n < 0 ? 0 : (size_t)n, h_len(want), __FILE__, __LINE__, "the file", want);
}

static void exclusive_and_cloexec(const char *path)
{
	FILE *f;
	int fd;

	/* x: a file that is there is refused and keeps what it holds; one
	 * that is not is made. */
	f = fopen(path, "w");
	fputs("one", f);
	fclose(f);
	errno = 0;
	CHECK(fopen(path, "wx") == 0);
	CHECK_ERRNO(EEXIST);
	errno = 0;
	CHECK(fopen(path, "a+x") == 0);
	CHECK_ERRNO(EEXIST);
	holds(path, "one");
	unlink(path);
	f = fopen(path, "wx");
	CHECK(f != 0);
	CHECK_EQ(fputs("new", f), 3);
	fclose(f);
	holds(path, "new");

	/* e: the descriptor is closed across exec; without it, it is not. */
	f = fopen(path, "re");
	CHECK_EQ(fcntl(fileno(f), F_GETFD), FD_CLOEXEC);
	fclose(f);
	f = fopen(path, "r");
	CHECK_EQ(fcntl(fileno(f), F_GETFD), 0);
	fclose(f);

	/* fdopen "a": writes go to the end of a descriptor opened without
	 * O_APPEND, and its other status flags stay. */
	fd = open(path, O_WRONLY | O_NONBLOCK, 0);
	f = fdopen(fd, "a");
	CHECK_EQ(fileno(f), fd);
	CHECK_EQ(fcntl(fd, F_GETFL) & (O_APPEND | O_NONBLOCK | O_ACCMODE), O_APPEND | O_NONBLOCK | O_WRONLY);
	CHECK_EQ(fwrite("er", 1, 2, f), 2);
	holds(path, "newer");
	close(fd);
	/* Other modes leave the descriptor as it is. */
	fd = open(path, O_WRONLY, 0);
	CHECK_EQ(fileno(fdopen(fd, "w")), fd);
	CHECK_EQ(fileno(fdopen(fd, "r+")), fd);
	CHECK_EQ(fcntl(fd, F_GETFL) & O_APPEND, 0);
	close(fd);
	/* A descriptor that is not open cannot be made to append. */
	errno = 0;
	CHECK(fdopen(fd, "a+") == 0);
	CHECK_ERRNO(EBADF);
	unlink(path);
}

int main(void)
{
	char path[64];
	char mark[32];
	size_t i;
	int fd;
	FILE *f;

	test_path(path, "/tmp/tinyrt-fopen-");
	/* The read modes need the file to be there. */
	unlink(path);
	close(open(path, O_WRONLY | O_CREAT, 0600));

	for (i = 0; i < sizeof modes / sizeof modes[0]; i++) {
		test_case(modes[i].mode);
		h_copy(mark, "mode", 5);
		mark[4] = (char)('a' + i);
		trace_mark(mark);
		if (h_find(modes[i].mode, "x") && (h_find(modes[i].mode, "w") || h_find(modes[i].mode, "a")))
			unlink(path); /* x makes only a file that is not there */
		f = fopen(path, modes[i].mode);
		CHECK(f != 0);
		mark[4] = (char)('A' + i);
		trace_mark(mark);
		if (trace_available()) {
			char low[8] = "modex", high[8] = "modeX";
			const char *t;
			low[4] = (char)('a' + i);
			high[4] = (char)('A' + i);
			t = trace_between(low, high);
			CHECK_TRACE(t, "open(", 1);
			CHECK_TRACE(t, modes[i].flags, 1);
		}
		if (f)
			close(fileno(f));
	}
	test_case(0);

	/* The handle is the descriptor plus one: the lowest free descriptor,
	 * here 7, gives the handle 8. */
	for (fd = 3; fd < 7; fd++)
		if (fcntl(fd, F_GETFD) < 0)
			dup2(1, fd);
	if (fcntl(7, F_GETFD) >= 0)
		close(7);
	f = fopen(path, "r");
	CHECK_EQ((unsigned long)f, 8);
	CHECK_EQ(fileno(f), 7);
	CHECK_EQ(fclose(f), 0);
	CHECK_EQ(fcntl(7, F_GETFD), -1);

	/* What "w" wrote is there for "a" to add to and "r" to read. */
	f = fopen(path, "w");
	CHECK_EQ(fputs("one", f), 3);
	fclose(f);
	/* "a" starts at the end, where its writes go; "a+" reads from the
	   start. */
	f = fopen(path, "a");
	CHECK_EQ(ftell(f), 3);
	CHECK_EQ(fputs("two", f), 3);
	CHECK_EQ(ftell(f), 6);
	fclose(f);
	f = fopen(path, "a+");
	CHECK_EQ(ftell(f), 0);
	CHECK_EQ(fgetc(f), 'o');
	fclose(f);
	f = fopen(path, "r");
	{
		char buf[16];
		CHECK(fgets(buf, sizeof buf, f) == buf);
		CHECK_STR(buf, "onetwo");
		CHECK(fgets(buf, sizeof buf, f) == 0);
	}
	fclose(f);
	unlink(path);
	exclusive_and_cloexec(path);

	errno = 0;
	CHECK(fopen("/nonexistent-dir/file", "r") == 0);
	CHECK_ERRNO(ENOENT);
	errno = 0;
	CHECK(fopen("/nonexistent-dir/file", "w") == 0);
	CHECK_ERRNO(ENOENT);
	return test_end();
}
