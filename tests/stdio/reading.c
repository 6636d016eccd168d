/* Reading from a stream: fgets takes one byte per read, so nothing after
 * the newline leaves the descriptor; a last line without a newline is a
 * line, and null means nothing was read; its sizes 0 and 1 read nothing;
 * fread counts whole items; fgetc gives 0xFF as 255 and end of file as
 * EOF.  The input is a pipe holding the bytes, its writer closed. */
#include "harness.h"
#include <stdio.h>

/* The read end of a pipe that holds n bytes and then end of file. */
static int feed(const char *bytes, size_t n)
{
	int p[2];
	if (pipe(p) != 0)
		return -1;
	write(p[1], bytes, n);
	close(p[1]);
	return p[0];
}

/* What the descriptor still holds, after the stream routines are done. */
static size_t rest(int fd, char *buf, size_t size)
{
	ssize_t n = read(fd, buf, size);
	return n < 0 ? 0 : (size_t)n;
}

static void line_reads(void)
{
	static const struct {
		const char *input;
		size_t length;
		int size;
		int is_line;        /* fgets returns the buffer, not null */
		const char *stored; /* through its terminator, for a line */
		const char *left;   /* still in the descriptor afterwards */
		int reads;
	} cases[] = {
		{"ab\nc", 4, 10, 1, "ab\n", "c", 3},
		{"ab", 2, 10, 1, "ab", "", 3},
		{"z", 1, 2, 1, "z", "", 1},
		{"z", 1, 3, 1, "z", "", 2},
		{"", 0, 10, 0, "", "", 1},
		{"abcdef", 6, 4, 1, "abc", "def", 3},
		{"abc\n", 4, 4, 1, "abc", "\n", 3},
		{"ab\n", 3, 4, 1, "ab\n", "", 3},
		{"\n\n", 2, 10, 1, "\n", "\n", 1},
		{"x\0y\nz", 5, 10, 1, "x\0y\n", "z", 4},
		{"abc", 3, 1, 1, "", "abc", 0},
	};
	size_t i;

	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		char buf[16], left[16];
		char from[8] = "line-a", to[8] = "line-A";
		/* the stored text may hold a NUL: it ends at its newline, or
		 * at the input's end */
		size_t stored = cases[i].stored[0] == 'x' ? 5 : h_len(cases[i].stored) + 1;
		int fd = feed(cases[i].input, cases[i].length);
		FILE *f = fdopen(fd, "r");

		test_case(cases[i].input);
		from[5] = (char)('a' + i);
		to[5] = (char)('A' + i);
		h_copy(buf, "################", 16);
		trace_mark(from);
		CHECK(fgets(buf, cases[i].size, f) == (cases[i].is_line ? buf : 0));
		trace_mark(to);
		if (cases[i].is_line) {
			CHECK_MEM(buf, cases[i].stored, stored);
			CHECK_EQ(buf[stored], '#');
		} else {
			/* nothing read: the buffer is as it was */
			CHECK_MEM(buf, "################", 16);
		}
		h_check_mem(left, cases[i].left, rest(fd, left, sizeof left), h_len(cases[i].left), __FILE__,
			    __LINE__, "left in the descriptor", cases[i].left);
		if (trace_available())
			CHECK_TRACE(trace_between(from, to), "read(", cases[i].reads);
		close(fd);
	}
	test_case(0);

	/* No room, not even for the terminator: no string, nothing stored
	   and nothing read. */
	{
		char buf[4] = "###";
		int fd = feed("abc", 3);
		CHECK(fgets(buf, 0, fdopen(fd, "r")) == 0);
		CHECK(fgets(buf, -1, fdopen(fd, "r")) == 0);
		CHECK_MEM(buf, "###", 4);
		CHECK_EQ(rest(fd, buf, 3), 3);
		close(fd);
	}
}

static void items_and_bytes(void)
{
	char buf[16];
	int fd;
	FILE *f;

	/* 7 bytes hold two whole items of 3; the seventh byte is read too. */
	fd = feed("abcdefg", 7);
	f = fdopen(fd, "r");
	h_copy(buf, "################", 16);
	CHECK_EQ(fread(buf, 3, 4, f), 2);
	CHECK_MEM(buf, "abcdefg#", 8);
	CHECK_EQ(fread(buf, 3, 4, f), 0);
	close(fd);

	fd = feed("xyz", 3);
	f = fdopen(fd, "r");
	trace_mark("nothing");
	CHECK_EQ(fread(buf, 0, 4, f), 0);
	CHECK_EQ(fread(buf, 4, 0, f), 0);
	trace_mark("nothing-end");
	if (trace_available())
		CHECK_TRACE(trace_between("nothing", "nothing-end"), "read(", 0);
	CHECK_EQ(fread(buf, 1, 3, f), 3);
	close(fd);

	fd = feed("\377\0a", 3);
	f = fdopen(fd, "r");
	CHECK_EQ(fgetc(f), 255);
	CHECK_EQ(getc(f), 0);
	CHECK_EQ(fgetc(f), 'a');
	CHECK_EQ(fgetc(f), EOF);
	close(fd);

	/* A descriptor that cannot be read gives EOF and null too. */
	h_copy(buf, "##", 2);
	f = fdopen(fd, "r");
	CHECK_EQ(fgetc(f), EOF);
	CHECK(fgets(buf, sizeof buf, f) == 0);
	CHECK_EQ(buf[0], '#'); /* nothing read: nothing stored */
}

int main(void)
{
	line_reads();
	items_and_bytes();
	return test_end();
}
