/* fscanf takes from the stream only the bytes its conversions take: from
 * a pipe it reads one byte a call, and the one byte it looked at and did
 * not take is pushed back (the next read gets it, the descriptor has the
 * rest); on a regular file ftell stands before that byte.  An input that
 * ends first is -1 with the end-of-file indicator; a read error before
 * anything was stored is -1 with the error indicator. */
#include "harness.h"
#include <stdio.h>

static FILE *feed(const char *bytes, int *writer)
{
	int p[2];
	if (pipe(p) != 0)
		return 0;
	write(p[1], bytes, h_len(bytes));
	if (writer)
		*writer = p[1];
	else
		close(p[1]);
	return fdopen(p[0], "r");
}

int main(void)
{
	static const struct {
		const char *input, *format;
		int result, value, reads; /* reads: bytes taken from the pipe */
		const char *left;         /* the descriptor's rest */
		int next;                 /* the pushed-back byte, or EOF */
	} cases[] = {
		{"12 34", "%d", 1, 12, 3, "34", ' '},
		{"  -7x", "%d", 1, -7, 5, "", 'x'},
		{"abc", "%d", 0, -1, 1, "bc", 'a'},
		{"0x1fz", "%x", 1, 31, 5, "", 'z'},
		{"123456", "%3d", 1, 123, 3, "456", EOF},
		{"5;", "%d;", 1, 5, 2, "", EOF},
	};
	char rest[16];
	int value, i, w;
	FILE *f;

	for (i = 0; i < (int)(sizeof cases / sizeof cases[0]); i++) {
		char from[8] = "scan-a", to[8] = "done-a";
		ssize_t n;
		test_case2(cases[i].input, cases[i].format);
		from[5] = to[5] = (char)('a' + i);
		f = feed(cases[i].input, 0);
		value = -1;
		trace_mark(from);
		CHECK_EQ(fscanf(f, cases[i].format, &value), cases[i].result);
		trace_mark(to);
		CHECK_EQ(value, cases[i].value);
		if (trace_available())
			CHECK_TRACE(trace_between(from, to), ",1) = 1", cases[i].reads);
		n = read(fileno(f), rest, sizeof rest - 1);
		rest[n > 0 ? n : 0] = 0;
		CHECK_STR(rest, cases[i].left);
		CHECK_EQ(fgetc(f), cases[i].next);
		fclose(f);
	}
	test_case(0);

	/* A regular file: ftell before the byte looked at. */
	{
		char path[64];
		test_path(path, "/tmp/tinyrt-fscanf-");
		f = fopen(path, "w+");
		fputs("42 rest", f);
		rewind(f);
		CHECK_EQ(fscanf(f, "%d", &value), 1);
		CHECK_EQ(value, 42);
		CHECK_EQ(ftell(f), 2);
		CHECK_EQ(lseek(fileno(f), 0, SEEK_CUR), 3);
		CHECK_EQ(fgetc(f), ' ');
		fclose(f);
		unlink(path);
	}

	/* The end first: -1 and end of file; a read error: -1 and error. */
	f = feed("   ", 0);
	CHECK_EQ(fscanf(f, "%d", &value), -1);
	CHECK(feof(f) && !ferror(f));
	fclose(f);
	f = feed("", &w);
	close(fileno(f));
	CHECK_EQ(fscanf(f, "%d", &value), -1);
	CHECK(ferror(f));
	close(w);

	/* Two values over two calls, a conversion's bytes split by nothing. */
	f = feed("7\n8\n", 0);
	CHECK_EQ(fscanf(f, "%d", &value), 1);
	CHECK_EQ(value, 7);
	CHECK_EQ(fscanf(f, "%d", &value), 1);
	CHECK_EQ(value, 8);
	CHECK_EQ(fscanf(f, "%d", &value), -1);
	fclose(f);
	return test_end();
}
