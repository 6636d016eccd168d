/* Writing to a stream: fputc and putchar write the low 8 bits and return
 * them as 0..255; puts is the string and the newline in two writes, no
 * newline when the string could not be written, and EOF when the newline
 * could not; fputs returns the
 * count or EOF; fwrite counts whole items.  Standard output is moved onto
 * a pipe while the checks look at what arrives. */
#include "harness.h"
#include <errno.h>
#include <stdio.h>

static int saved_stdout = -1;
static int out_pipe[2];

/* Send descriptor 1 into a pipe until take_stdout. */
static void catch_stdout(void)
{
	pipe(out_pipe);
	saved_stdout = dup(1);
	dup2(out_pipe[1], 1);
	close(out_pipe[1]);
}

/* A pipe on descriptor 1 that takes `room` more bytes and then refuses
 * (non-blocking, EAGAIN); what it holds is left for take_stdout. */
static void catch_stdout_with_room(size_t room)
{
	static char fill[4096];
	long size;
	catch_stdout();
	fcntl(1, F_SETPIPE_SZ, 4096);
	size = fcntl(1, F_GETPIPE_SZ);
	fcntl(1, F_SETFL, O_NONBLOCK);
	CHECK(size >= 4096);
	while (size > (long)room) {
		long n = size - (long)room > (long)sizeof fill ? (long)sizeof fill : size - (long)room;
		CHECK_EQ(write(1, fill, (size_t)n), n);
		size -= n;
	}
}

/* Put descriptor 1 back; what the pipe got goes into buf. */
static size_t take_stdout(char *buf, size_t size)
{
	ssize_t n;
	dup2(saved_stdout, 1);
	close(saved_stdout);
	n = read(out_pipe[0], buf, size);
	close(out_pipe[0]);
	return n < 0 ? 0 : (size_t)n;
}

int main(void)
{
	char buf[64];
	size_t n;
	int p[2];
	const char *t;

	pipe(p);
	CHECK_EQ(fputc(0x141, fdopen(p[1], "w")), 0x41);
	CHECK_EQ(putc(0xff, fdopen(p[1], "w")), 0xff);
	CHECK_EQ(fputs("hello", fdopen(p[1], "w")), 5);
	trace_mark("empty");
	CHECK_EQ(fputs("", fdopen(p[1], "w")), 0);
	trace_mark("empty-end");
	CHECK_EQ(fwrite("abcdefg", 3, 2, fdopen(p[1], "w")), 2);
	CHECK_EQ(fwrite("abcdefg", 0, 2, fdopen(p[1], "w")), 0);
	n = (size_t)read(p[0], buf, sizeof buf);
	CHECK_MEM(buf, "A\377helloabcdef", n);
	CHECK_EQ(n, 13);
	if (trace_available())
		CHECK_TRACE(trace_between("empty", "empty-end"), "write(", 0);
	close(p[0]);

	/* A write that fails: EOF, and errno from the kernel. */
	errno = 0;
	close(p[1]);
	CHECK_EQ(fputc('x', fdopen(p[1], "w")), EOF);
	CHECK_ERRNO(EBADF);
	CHECK_EQ(fputs("abc", fdopen(p[1], "w")), EOF);
	CHECK_EQ(fwrite("abc", 1, 3, fdopen(p[1], "w")), 0);

	catch_stdout();
	trace_mark("putchar");
	CHECK_EQ(putchar(0x141), 0x41);
	trace_mark("puts");
	CHECK_EQ(puts("hi"), 1);
	trace_mark("puts-end");
	n = take_stdout(buf, sizeof buf);
	CHECK_MEM(buf, "Ahi\n", n);
	CHECK_EQ(n, 4);
	if (trace_available()) {
		t = trace_between("putchar", "puts");
		CHECK_TRACE(t, "write(1,", 1);
		CHECK_TRACE(t, ",1) = 1", 1);
		t = trace_between("puts", "puts-end");
		CHECK_TRACE(t, "write(", 2);
		CHECK_TRACE(t, "write(1,", 2);
		CHECK_TRACE(t, ",2) = 2", 1);
		CHECK_TRACE(t, ",1) = 1", 1);
	}

	/* With descriptor 1 closed the string fails and no newline follows. */
	saved_stdout = dup(1);
	close(1);
	trace_mark("closed");
	CHECK_EQ(puts("hi"), EOF);
	trace_mark("closed-end");
	dup2(saved_stdout, 1);
	close(saved_stdout);
	if (trace_available())
		CHECK_TRACE(trace_between("closed", "closed-end"), "write(", 1);

	/* Room for the string but not its newline: the call fails. */
	catch_stdout_with_room(2);
	errno = 0;
	CHECK_EQ(puts("hi"), EOF);
	CHECK_ERRNO(EAGAIN);
	take_stdout(buf, sizeof buf);
	return test_end();
}
