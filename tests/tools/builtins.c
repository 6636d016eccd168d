/* Built the way users build (tinyrt-cc -O2, gcc's builtins on), printing
 * keeps the library's rules: the compiler neither works out a formatted
 * length under ISO C's rules nor turns printf into puts.  Standard output
 * goes into a SOCK_SEQPACKET pair, so each write arrives as one record, on
 * qemu-user and on the real kernel alike: a line split into two writes
 * shows as two records. */
#include "harness.h"
#include <stdarg.h>
#include <stdio.h>
#include <sys/socket.h>
#include <unistd.h>

/* The formats below are the library's, not ISO C's: gcc's format checks
   would object to "+" with "x" and to "%f" taking no argument. */
#pragma GCC diagnostic ignored "-Wformat"
#pragma GCC diagnostic ignored "-Wformat-extra-args"
#pragma GCC diagnostic ignored "-Wformat-zero-length"

static int records[2], saved_out;

static void catch_stdout(void)
{
	CHECK_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, records), 0);
	saved_out = dup(1);
	dup2(records[1], 1);
}

/* The records that arrived, each checked against want in turn. */
static void expect_records(const char *const *want, size_t n)
{
	static char buf[40100];
	size_t i;
	dup2(saved_out, 1);
	close(saved_out);
	close(records[1]);
	for (i = 0; i <= n; i++) {
		ssize_t got = read(records[0], buf, sizeof buf);
		if (i == n) {
			CHECK_EQ(got, 0); /* no record more */
			break;
		}
		CHECK_EQ(got, h_len(want[i]));
		if (got == (ssize_t)h_len(want[i]))
			CHECK_MEM(buf, want[i], (size_t)got);
	}
	close(records[0]);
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

static void one_write_per_print(void)
{
	static const char *const want[] = {"hi\n", "name\n", "x", "v\n", "c"};
	volatile const char *name = "name";
	catch_stdout();
	trace_mark("prints");
	printf("hi\n");
	printf("%s\n", (const char *)name);
	printf("x");
	via_vprintf("v\n");
	printf("%c", 'c');
	printf("");
	trace_mark("prints-end");
	expect_records(want, sizeof want / sizeof want[0]);
	if (trace_available())
		CHECK_TRACE(trace_between("prints", "prints-end"), "write(1,", 5);
}

/* fprintf of a long "%s" reaches the kernel whole, in one write, whether
   the compiler keeps the call or makes it fputs. */
static void fprintf_writes_it_whole(void)
{
	static char big[40001];
	const char *want[1] = {big};
	size_t i;
	for (i = 0; i < 40000; i++)
		big[i] = (char)('a' + i % 26);
	catch_stdout();
	fprintf(stdout, "%s", big);
	expect_records(want, 1);
}

/* Each case a call with a constant format, as the compiler sees it in a
   program: the result and the text are the library's. */
#define CASE(fmt, value, want)                                              \
	do {                                                                    \
		CHECK_EQ(snprintf(buf, sizeof buf, fmt, value), sizeof want - 1);   \
		CHECK_STR(buf, want);                                               \
		CHECK_EQ(sprintf(buf, fmt, value), sizeof want - 1);                \
		CHECK_EQ(snprintf(0, 0, fmt, value), sizeof want - 1);              \
		CHECK(snprintf(buf, 2, fmt, value) == (int)sizeof want - 1);        \
	} while (0)

static void lengths_are_the_library_s(void)
{
	char buf[32];
	CASE("%+.3x", 10, "+00a");
	CASE("%#X", 0, "0X0");
	CASE("%#x", 0, "0x0");
	CASE("% x", 255, " ff");
	CASE("%+o", 8, "+10");
	CASE("%+u", 5u, "+5");
	CASE("%.0d", 0, "0");
	CASE("%p", (void *)0x1234, "0x00001234");
	CASE("%'d", 1234567, "1_234_567");
	CASE("%f", 1.0, "f");
	CASE("%5%|", 0, "%|");
}

int main(void)
{
	one_write_per_print();
	fprintf_writes_it_whole();
	lengths_are_the_library_s();
	return test_end();
}
