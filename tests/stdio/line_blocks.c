/* Line reading on a regular file takes a block into the caller's buffer
 * and moves the descriptor back to just after the line: after every
 * fgets, getline and getdelim the offset (lseek) is where a byte-at-a-time
 * read would have left it, the bytes are the same, and a line costs at
 * most two system calls.  Covered: lines longer than the block and than
 * fgets' buffer, a last line without newline, an empty file, a file that
 * grows between calls, a byte pushed back, a child that goes on reading
 * the inherited descriptor, and the kind of descriptor asked once.  A pipe
 * and a terminal are still read one byte a call. */
#include "harness.h"
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char text[6000];
static size_t text_len;

static void make_text(void)
{
	/* Lines of 0 to 3000 bytes besides the newline, the last without
	   one. */
	static const size_t lengths[] = {5, 0, 80, 126, 127, 128, 300, 3000, 1, 40};
	size_t i, j;
	text_len = 0;
	for (i = 0; i < sizeof lengths / sizeof lengths[0]; i++) {
		for (j = 0; j < lengths[i]; j++)
			text[text_len++] = (char)('a' + (i + j) % 26);
		if (i + 1 < sizeof lengths / sizeof lengths[0])
			text[text_len++] = '\n';
	}
	text[text_len] = 0;
}

static int put_file(const char *path, const char *bytes, size_t n)
{
	int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
	CHECK_EQ(write(fd, bytes, n), (long)n);
	lseek(fd, 0, SEEK_SET);
	return fd;
}

/* Where a byte-at-a-time reader would stop: after the delimiter, after
   `room` bytes, or at the end. */
static size_t model_end(size_t at, size_t room, int delimiter)
{
	size_t end = at;
	while (end < text_len && end - at < room)
		if (text[end++] == delimiter)
			break;
	return end;
}

static void against_model(const char *path)
{
	static const struct {
		const char *label;
		int call;      /* 0 getline, 1 getdelim ',' , 2 fgets */
		int delimiter; /* what the model stops at */
		int size;      /* fgets' buffer */
	} readers[] = {
		{"getline", 0, '\n', 0},
		{"getdelim 'e'", 1, 'e', 0},
		{"fgets 16", 2, '\n', 16},
		{"fgets 200", 2, '\n', 200},
		{"fgets 8192", 2, '\n', 8192},
	};
	size_t r;
	for (r = 0; r < sizeof readers / sizeof readers[0]; r++) {
		int fd = put_file(path, text, text_len);
		FILE *f = fdopen(fd, "r");
		char *line = 0, buf[8192];
		size_t size = 0, at = 0;
		int calls = 0;
		test_case(readers[r].label);
		for (;;) {
			long n;
			size_t end = model_end(at, readers[r].size ? (size_t)readers[r].size - 1 : (size_t)-1,
					       readers[r].delimiter);
			const char *got;
			if (readers[r].call == 2) {
				got = fgets(buf, readers[r].size, f);
				n = got ? (long)h_len(got) : -1;
			} else {
				n = readers[r].call ? getdelim(&line, &size, 'e', f) : getline(&line, &size, f);
				got = line;
			}
			if (end == at) {
				CHECK_EQ(n, -1);
				CHECK(feof(f) && !ferror(f));
				break;
			}
			CHECK_EQ(n, (long)(end - at));
			if (n > 0)
				h_check_mem(got, text + at, (size_t)n, end - at, __FILE__, __LINE__, "line", "model");
			at = end;
			CHECK_EQ(lseek(fd, 0, SEEK_CUR), (long)at);
			CHECK_EQ(ftell(f), (long)at);
			if (++calls > 10000 || n <= 0)
				break;
		}
		free(line);
		fclose(f);
	}
	test_case(0);
}

/* 40 lines of 80 bytes: at most two calls a line, fstat once. */
static void calls_per_line(const char *path)
{
	static char lines[40 * 81];
	char *line = 0, buf[128];
	size_t size = 0, i;
	int fd, k;
	FILE *f;
	for (i = 0; i < sizeof lines; i++)
		lines[i] = (char)(i % 81 == 80 ? '\n' : 'A' + i % 81 % 26);
	for (k = 0; k < 2; k++) {
		fd = put_file(path, lines, sizeof lines);
		f = fdopen(fd, "r");
		trace_mark(k ? "fgets" : "getline");
		for (i = 0; i < 40; i++) {
			if (k)
				CHECK(fgets(buf, sizeof buf, f) == buf);
			else
				CHECK_EQ(getline(&line, &size, f), 81);
		}
		trace_mark(k ? "fgets-end" : "getline-end");
		CHECK_EQ(lseek(fd, 0, SEEK_CUR), 40 * 81);
		if (trace_available()) {
			const char *t = trace_between(k ? "fgets" : "getline", k ? "fgets-end" : "getline-end");
			CHECK_TRACE(t, "fstat", 1);
			CHECK_TRACE(t, "read(", 40);
			CHECK_TRACE(t, "lseek(", 39); /* the last line ends the file */
		}
		fclose(f);
	}
	free(line);
}

/* A parent reads two lines; a child goes on with read() on the same
   descriptor and must see the third. */
static void child_continues(const char *path)
{
	int fd = put_file(path, "one\ntwo\nthree\nfour\n", 19), status;
	FILE *f = fdopen(fd, "r");
	char buf[16];
	pid_t pid;
	CHECK(fgets(buf, sizeof buf, f) && fgets(buf, sizeof buf, f));
	CHECK_STR(buf, "two\n");
	pid = fork();
	if (pid == 0) {
		char rest[32];
		ssize_t n = read(fd, rest, sizeof rest);
		_exit(n == 11 && !memcmp(rest, "three\nfour\n", 11) ? 0 : 1);
	}
	CHECK_EQ(waitpid(pid, &status, 0), pid);
	CHECK_EQ(status, 0);
	fclose(f);
}

static void edges(const char *path)
{
	char *line = 0, buf[16];
	size_t size = 0;
	int fd = put_file(path, "", 0), more;
	FILE *f = fdopen(fd, "r");

	/* An empty file. */
	CHECK_EQ(getline(&line, &size, f), -1);
	CHECK(feof(f));
	CHECK(fgets(buf, sizeof buf, f) == 0);
	CHECK_EQ(lseek(fd, 0, SEEK_CUR), 0);
	/* It grows between calls: what was added is read, from where the
	   last call stopped. */
	more = open(path, O_WRONLY | O_APPEND);
	CHECK_EQ(write(more, "ab\ncd", 5), 5);
	clearerr(f);
	CHECK_EQ(getline(&line, &size, f), 3);
	CHECK_STR(line, "ab\n");
	CHECK_EQ(getline(&line, &size, f), 2);
	CHECK_STR(line, "cd");
	CHECK(feof(f));
	CHECK_EQ(write(more, "e\nf\n", 4), 4);
	clearerr(f);
	CHECK(fgets(buf, sizeof buf, f) == buf);
	CHECK_STR(buf, "e\n");
	CHECK_EQ(lseek(fd, 0, SEEK_CUR), 7);
	/* A byte pushed back comes first and the offset stays exact. */
	CHECK_EQ(ungetc('X', f), 'X');
	CHECK_EQ(getline(&line, &size, f), 3);
	CHECK_STR(line, "Xf\n");
	CHECK_EQ(lseek(fd, 0, SEEK_CUR), 9);
	CHECK_EQ(ungetc('\n', f), '\n');
	CHECK(fgets(buf, sizeof buf, f) == buf);
	CHECK_STR(buf, "\n");
	CHECK_EQ(getline(&line, &size, f), -1);
	CHECK(feof(f));
	close(more);
	fclose(f);
	free(line);
}

/* Not a regular file: one byte a call, nothing read past the line. */
static void byte_at_a_time(void)
{
	char *line = 0;
	size_t size = 0;
	int p[2], master, slave;
	char rest[8];
	FILE *f;

	CHECK_EQ(pipe(p), 0);
	write(p[1], "ab\ncd\n", 6);
	f = fdopen(p[0], "r");
	trace_mark("pipe");
	CHECK_EQ(getline(&line, &size, f), 3);
	trace_mark("pipe-end");
	CHECK_EQ(read(p[0], rest, sizeof rest), 3);
	if (trace_available())
		CHECK_TRACE(trace_between("pipe", "pipe-end"), ",1) = 1", 3);
	fclose(f);
	close(p[1]);

	master = getpt();
	if (master < 0 || unlockpt(master) != 0 || (slave = open(ptsname(master), O_RDWR | O_NOCTTY)) < 0) {
		test_left_out("no terminal to read from");
		free(line);
		return;
	}
	write(master, "ab\ncd\n", 6);
	f = fdopen(slave, "r");
	trace_mark("tty");
	CHECK_EQ(getline(&line, &size, f), 3);
	CHECK_STR(line, "ab\n");
	trace_mark("tty-end");
	if (trace_available())
		CHECK_TRACE(trace_between("tty", "tty-end"), ",1) = 1", 3);
	CHECK_EQ(getline(&line, &size, f), 3);
	CHECK_STR(line, "cd\n");
	fclose(f);
	close(master);
	free(line);
}

int main(void)
{
	char path[64];
	test_path(path, "/tmp/tinyrt-lines-");
	make_text();
	against_model(path);
	calls_per_line(path);
	child_continues(path);
	edges(path);
	byte_at_a_time();
	unlink(path);
	return test_end();
}
