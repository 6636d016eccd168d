/* getline and getdelim: lines longer than the buffer they start with
 * (the caller's small one, or none), a last line without its delimiter,
 * an empty input, NUL bytes inside a line, nothing taken from the
 * descriptor past the delimiter, one read per byte, and the errors. */
#include "harness.h"
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char input[4096];

static FILE *feed(const char *bytes, size_t n)
{
	int p[2];
	if (pipe(p) != 0)
		return 0;
	write(p[1], bytes, n);
	close(p[1]);
	return fdopen(p[0], "r");
}

int main(void)
{
	size_t lengths[] = {1, 127, 128, 300, 1000}, i, n = 0, size;
	char *line = 0;
	ssize_t got;
	FILE *f;

	/* lines of many lengths, the last one without a newline */
	for (i = 0; i < 5; i++) {
		memset(input + n, 'a' + (int)i, lengths[i] - 1);
		n += lengths[i];
		input[n - 1] = '\n';
	}
	memcpy(input + n, "tail", 4);
	n += 4;
	f = feed(input, n);
	size = 0;
	for (i = 0; i < 5; i++) {
		char label[40];
		test_case(test_number(label, sizeof label, "first input, line ", (long long)i + 1));
		got = getline(&line, &size, f);
		CHECK_EQ(got, lengths[i]);
		CHECK(size > (size_t)got);
		CHECK_EQ(line[got - 1], '\n');
		CHECK_EQ(line[got], 0);
		CHECK(got < 2 || line[got - 2] == 'a' + (int)i);
	}
	test_case(0);
	CHECK_EQ(getline(&line, &size, f), 4);
	CHECK_STR(line, "tail");
	CHECK(feof(f)); /* met while reading the last line */
	CHECK_EQ(getline(&line, &size, f), -1);
	CHECK(feof(f) && !ferror(f));
	fclose(f);
	free(line);

	/* the caller's own small buffer grows; NUL bytes count */
	{
		char *mine = malloc(4);
		size = 4;
		f = feed("ab\0cdefgh\nxy", 12);
		CHECK_EQ(getline(&mine, &size, f), 10);
		CHECK_MEM(mine, "ab\0cdefgh\n", 11);
		CHECK(size >= 11);
		free(mine);
		fclose(f);
	}

	/* getdelim stops at its delimiter and takes nothing after it */
	{
		char rest[8];
		int p[2];
		line = 0;
		size = 12345; /* ignored with a null line */
		pipe(p);
		write(p[1], "k1:v1:more", 10);
		f = fdopen(p[0], "r");
		if (trace_available())
			trace_mark("getdelim");
		CHECK_EQ(getdelim(&line, &size, ':', f), 3);
		if (trace_available()) {
			trace_mark("getdelim-end");
			CHECK_TRACE(trace_between("getdelim", "getdelim-end"), "read(", 3);
		}
		CHECK_STR(line, "k1:");
		CHECK_EQ(getdelim(&line, &size, ':', f), 3);
		CHECK_STR(line, "v1:");
		CHECK_EQ(read(p[0], rest, sizeof rest), 4);
		CHECK_MEM(rest, "more", 4);
		close(p[1]);
		fclose(f);
		free(line);
	}

	/* an empty input: -1, end of file, and a terminated buffer */
	line = 0;
	f = feed("", 0);
	CHECK_EQ(getline(&line, &size, f), -1);
	CHECK(feof(f));
	CHECK(line != 0 && line[0] == 0);
	fclose(f);
	free(line);

	errno = 0;
	CHECK_FAILS(getline(0, &size, stdin), EINVAL);
	CHECK_FAILS(getdelim(&line, 0, '\n', stdin), EINVAL);
	clearerr(stdin);

	/* no memory for the line: ENOMEM and the error indicator */
	if (reserve_address_space() > 0) {
		line = 0;
		f = feed("abc\n", 4);
		errno = 0;
		CHECK_FAILS(getline(&line, &size, f), ENOMEM);
		CHECK(ferror(f));
		release_address_space();
		fclose(f);
	}
	return test_end();
}
