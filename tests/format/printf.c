/* Printing: the whole text in one write per call, its length as the
 * result, -1 when a write failed or the text is longer than an int can
 * count; a text of more than 1023 bytes comes from a heap block of its
 * own (without one, nothing is written), a shorter one allocates nothing;
 * no system call for an empty text, NUL bytes from %c written like any
 * other; perror in one write to descriptor 2.  The descriptor being printed to is moved onto a pipe
 * while the checks look at what arrives. */
#include "harness.h"
#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>

#pragma GCC diagnostic ignored "-Wformat-zero-length"
#pragma GCC diagnostic ignored "-Wformat-overflow"

static int saved = -1, caught = -1, catch_pipe[2];

/* Send descriptor fd into a pipe until release. */
static void catch_fd(int fd)
{
	pipe(catch_pipe);
	fcntl(catch_pipe[1], F_SETPIPE_SZ, 65536);
	saved = dup(fd);
	caught = fd;
	dup2(catch_pipe[1], fd);
	close(catch_pipe[1]);
}

/* Put the descriptor back; what the pipe got goes into buf. */
static size_t release(char *buf, size_t size)
{
	size_t got = 0;
	ssize_t n;
	dup2(saved, caught);
	close(saved);
	while (got < size && (n = read(catch_pipe[0], buf + got, size - got)) > 0)
		got += (size_t)n;
	close(catch_pipe[0]);
	return got;
}

static int via_vprintf(const char *format, ...)
{
	va_list args;
	int n;
	va_start(args, format);
	n = vprintf(format, args);
	va_end(args);
	return n;
}

static int via_vfprintf(FILE *f, const char *format, ...)
{
	va_list args;
	int n;
	va_start(args, format);
	n = vfprintf(f, format, args);
	va_end(args);
	return n;
}

static char big[40001];
static char got[65600];

static void long_output(void)
{
	size_t i, n;
	const char *t;

	for (i = 0; i < 40000; i++)
		big[i] = (char)('a' + i % 26);

	/* No block for the text: -1, and nothing written. */
	catch_fd(1);
	reserve_address_space();
	trace_mark("no-memory");
	errno = 0;
	CHECK_FAILS(printf("%s!", big), ENOMEM);
	trace_mark("no-memory-end");
	release_address_space();
	CHECK_EQ(release(got, sizeof got), 0);
	if (trace_available())
		CHECK_TRACE(trace_between("no-memory", "no-memory-end"), "write(", 0);

	catch_fd(1);
	trace_mark("long");
	CHECK_EQ(printf("%s!", big), 40001);
	trace_mark("long-end");
	n = release(got, sizeof got);
	CHECK_EQ(n, 40001);
	CHECK_MEM(got, big, 40000);
	CHECK_EQ(got[40000], '!');
	if (trace_available()) {
		t = trace_between("long", "long-end");
		CHECK_TRACE(t, "write(", 1);
		CHECK_TRACE(t, "write(1,", 1);
		CHECK_TRACE(t, ",40001) = 40001", 1);
	}

	/* 1023 bytes still fit on the stack; one more takes a block. */
	catch_fd(1);
	trace_mark("edge");
	CHECK_EQ(printf("%.*s", 1023, big), 1023);
	trace_mark("edge-over");
	CHECK_EQ(printf("%.*s", 1024, big), 1024);
	trace_mark("edge-end");
	n = release(got, sizeof got);
	CHECK_EQ(n, 2047);
	CHECK_MEM(got + 1023, big, 1024);
	if (trace_available()) {
		CHECK_TRACE(trace_between("edge", "edge-over"), "mmap", 0);
		CHECK_TRACE(trace_between("edge", "edge-over"), ",1023) = 1023", 1);
		CHECK_TRACE(trace_between("edge-over", "edge-end"), ",1024) = 1024", 1);
	}

	/* Longer than an int can count: -1 and EOVERFLOW, nothing written. */
	catch_fd(1);
	errno = 0;
	CHECK_FAILS(printf("%*d%d", INT_MAX, 1, 2), EOVERFLOW);
	CHECK_EQ(release(got, sizeof got), 0);

	/* A long text that cannot be written fails like a short one. */
	errno = 0;
	CHECK_FAILS(fprintf((FILE *)100, "%s", big), EBADF); /* descriptor 99, not open */
}

static void short_output(void)
{
	char buf[64];
	size_t n;

	catch_fd(1);
	trace_mark("short");
	trace_mark("empty");
	CHECK_EQ(printf(""), 0);
	CHECK_EQ(printf("%s", ""), 0);
	CHECK_EQ(printf("%.0s", "abc"), 0);
	trace_mark("empty-end");
	CHECK_EQ(printf("%d items\n", 3), 8);
	CHECK_EQ(via_vprintf("%s-%c|", "v", 'w'), 4);
	CHECK_EQ(fprintf(stdout, "%c%c%c%c%c%c%c%c%c%c", 0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 3), 10);
	trace_mark("short-end");
	n = release(buf, sizeof buf);
	CHECK_MEM(buf, "3 items\nv-w|\037\213\010\0\0\0\0\0\0\003", n);
	CHECK_EQ(n, 22);
	if (trace_available()) {
		CHECK_TRACE(trace_between("empty", "empty-end"), "write(", 0);
		CHECK_TRACE(trace_between("short", "short-end"), "mmap", 0);
	}

	catch_fd(2);
	trace_mark("stderr");
	CHECK_EQ(fprintf(stderr, "%d-%d", 123456, 7), 8);
	CHECK_EQ(via_vfprintf(stderr, "%x", 255), 2);
	trace_mark("stderr-end");
	n = release(buf, sizeof buf);
	CHECK_MEM(buf, "123456-7ff", n);
	if (trace_available())
		CHECK_TRACE(trace_between("stderr", "stderr-end"), "write(2,", 2);

	/* A failed write is a failed call. */
	errno = 0;
	CHECK_FAILS(fprintf(fdopen(99, "w"), "%s", "abc"), EBADF);
}

static void perror_lines(void)
{
	static const struct {
		const char *prefix;
		const char *line;
	} cases[] = {
		{"x", "x: No such file or directory\n"},
		{"", "No such file or directory\n"},
		{0, "No such file or directory\n"},
	};
	char buf[64];
	size_t i, n;

	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		char from[8] = "perr-a", to[8] = "perr-A";
		from[5] = (char)('a' + i);
		to[5] = (char)('A' + i);
		catch_fd(2);
		errno = ENOENT;
		trace_mark(from);
		perror(cases[i].prefix);
		trace_mark(to);
		n = release(buf, sizeof buf);
		CHECK_MEM(buf, cases[i].line, n);
		CHECK_EQ(n, h_len(cases[i].line));
		if (trace_available()) {
			const char *t = trace_between(from, to);
			CHECK_TRACE(t, "write(", 1);
			CHECK_TRACE(t, "write(2,", 1);
		}
	}

	/* A number without a text reads as its fallback. */
	catch_fd(2);
	errno = 41;
	perror("p");
	n = release(buf, sizeof buf);
	CHECK_MEM(buf, "p: error 41\n", n);
}

int main(void)
{
	long_output();
	short_output();
	perror_lines();
	return test_end();
}
