/* fopen: each mode string becomes the open flags the kernel sees (the
 * trace shows them, with O_LARGEFILE from open and the permission 0666
 * where a file may be made), the handle is the descriptor plus one, and a
 * failed open is the null handle with the kernel's reason in errno. */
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
};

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
		test_note(modes[i].mode);
		h_copy(mark, "mode", 5);
		mark[4] = (char)('a' + i);
		trace_mark(mark);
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
	f = fopen(path, "a");
	CHECK_EQ(fputs("two", f), 3);
	fclose(f);
	f = fopen(path, "r");
	{
		char buf[16];
		CHECK(fgets(buf, sizeof buf, f) == 0);
		CHECK_STR(buf, "onetwo");
	}
	fclose(f);
	unlink(path);

	errno = 0;
	CHECK(fopen("/nonexistent-dir/file", "r") == 0);
	CHECK_EQ(errno, ENOENT);
	errno = 0;
	CHECK(fopen("/nonexistent-dir/file", "w") == 0);
	CHECK_EQ(errno, ENOENT);
	return test_end();
}
