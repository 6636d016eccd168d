/* The stream and printing routines on a device that misbehaves on cue
 * (faulty_device.h): a short write is continued with the rest, an
 * interrupted write under way is tried again, an interrupted read (or a
 * write before any of it went out) ends with EINTR, and any other
 * failure, or a write that takes nothing, ends the transfer with what got
 * through; the device's log shows every buffer offered. */
#include "faulty_device.h"
#include <stdio.h>

static FILE *stream;
static int fd;

static void continued_after_short_writes(void)
{
	CHECK_EQ(ioctl(fd, FAULTY_SET_WRITE_LIMIT, 2), 0);
	CHECK_EQ(fputs("hello", stream), 5);
	CHECK_FAULTY_LOG(fd, "w5:hello=2\nw3:llo=2\nw1:o=1\n");
	CHECK_EQ(fprintf(stream, "%d-%s", 12345, "ab"), 8);
	CHECK_FAULTY_LOG(fd, "w8:12345-ab=2\nw6:345-ab=2\nw4:5-ab=2\nw2:ab=2\n");
	CHECK_EQ(fwrite("abcdef", 3, 2, stream), 2);
	CHECK_FAULTY_LOG(fd, "w6:abcdef=2\nw4:cdef=2\nw2:ef=2\n");
	CHECK_EQ(fputc(0x141, stream), 0x41);
	CHECK_FAULTY_LOG(fd, "w1:A=1\n");
	CHECK_EQ(write_fully("xyz", 3, stream), 3);
	CHECK_FAULTY_LOG(fd, "w3:xyz=2\nw1:z=1\n");
	/* nothing to write makes no call */
	CHECK_EQ(fputs("", stream), 0);
	CHECK_EQ(fprintf(stream, "%s", ""), 0);
	CHECK_FAULTY_LOG(fd, "");
}

static void interrupted_writes(void)
{
	/* Part of it out: the rest follows (errno left as the interrupted
	   calls set it, which ISO C allows a call that succeeds). */
	CHECK_EQ(ioctl(fd, FAULTY_RESET), 0);
	CHECK_EQ(ioctl(fd, FAULTY_SET_WRITE_LIMIT, 3), 0);
	faulty_fail(fd, FAULTY_SET_WRITE_FAULT, 1, 2, EINTR);
	errno = 1234;
	CHECK_EQ(fputs("hello", stream), 5);
	CHECK_ERRNO(EINTR);
	CHECK_FAULTY_LOG(fd, "w5:hello=3\nw2:lo=-4\nw2:lo=-4\nw2:lo=2\n");
	/* Nothing out yet: the call ends there, with EINTR. */
	CHECK_EQ(ioctl(fd, FAULTY_RESET), 0);
	faulty_fail(fd, FAULTY_SET_WRITE_FAULT, 0, 1, EINTR);
	CHECK_FAILS(fputs("hello", stream), EINTR);
	CHECK(ferror(stream));
	clearerr(stream);
	CHECK_FAULTY_LOG(fd, "w5:hello=-4\n");
}

/* Limit 2, and every call after the first few fails with error. */
static void arm(unsigned after, int error)
{
	CHECK_EQ(ioctl(fd, FAULTY_RESET), 0);
	CHECK_EQ(ioctl(fd, FAULTY_SET_WRITE_LIMIT, 2), 0);
	faulty_fail(fd, FAULTY_SET_WRITE_FAULT, after, FAULTY_FOREVER, error);
	errno = 0;
}

static void failures_end_the_transfer(void)
{
	static const struct {
		const char *what;
		int error; /* 0: the write takes nothing */
		const char *log;
	} cases[] = {
		{"EIO", EIO, "w5:hello=2\nw3:llo=-5\n"},
		{"EAGAIN", EAGAIN, "w5:hello=2\nw3:llo=-11\n"},
		{"a write that takes nothing", 0, "w5:hello=2\nw3:llo=0\n"},
	};
	unsigned i;

	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		int error = cases[i].error;
		test_case(cases[i].what);
		arm(1, error);
		CHECK_EQ(write_fully("hello", 5, stream), 2);
		CHECK_ERRNO(error);
		CHECK_FAULTY_LOG(fd, cases[i].log);
		arm(1, error);
		CHECK_EQ(fputs("hello", stream), EOF);
		arm(1, error);
		CHECK_FAILS(fprintf(stream, "%s", "hello"), error);
		arm(1, error);
		CHECK_EQ(fwrite("hello", 2, 2, stream), 1); /* the partial item is not counted */
		arm(0, error);
		CHECK_EQ(fputc('x', stream), EOF);
	}
	test_case(0);
	ioctl(fd, FAULTY_CLEAR_LOG);
}

/* On the standard streams: puts writes the string and the newline in two
 * calls, leaves the newline out when the string did not get through, and
 * fails when the newline did not;
 * perror's line goes out in one call, continued when cut short. */
static void standard_streams(void)
{
	int saved_out = dup(1), saved_err = dup(2);
	CHECK_EQ(ioctl(fd, FAULTY_RESET), 0);
	CHECK_EQ(dup2(fd, 1), 1);
	CHECK_EQ(puts("line"), 1);
	faulty_fail(fd, FAULTY_SET_WRITE_FAULT, 0, 1, EIO);
	CHECK_EQ(puts("lost"), EOF);
	faulty_fail(fd, FAULTY_SET_WRITE_FAULT, 1, 1, EIO);
	CHECK_EQ(puts("half"), EOF);
	dup2(saved_out, 1);
	close(saved_out);
	CHECK_FAULTY_LOG(fd, "w4:line=4\nw1:\n=1\nw4:lost=-5\nw4:half=4\nw1:\n=-5\n");

	CHECK_EQ(ioctl(fd, FAULTY_SET_WRITE_LIMIT, 8), 0);
	CHECK_EQ(dup2(fd, 2), 2);
	errno = EIO;
	perror("dev");
	dup2(saved_err, 2);
	close(saved_err);
	CHECK_FAULTY_LOG(fd, "w15:dev: I/O error\n=8\nw7: error\n=7\n");
}

static void reads(void)
{
	char buf[16];

	CHECK_EQ(ioctl(fd, FAULTY_RESET), 0);
	faulty_read_data(fd, "abcdefgh\nrest", 13);
	CHECK_EQ(ioctl(fd, FAULTY_SET_READ_LIMIT, 3), 0);
	faulty_fail(fd, FAULTY_SET_READ_FAULT, 1, 1, EINTR);
	/* The signal ends the read; what came before it is kept. */
	errno = 1234;
	CHECK_EQ(read_fully(buf, 5, stream), 3);
	CHECK_MEM(buf, "abc", 3);
	CHECK_ERRNO(EINTR);
	CHECK(ferror(stream));
	clearerr(stream);
	CHECK_FAULTY_LOG(fd, "r5=3\nr2=-4\n");
	CHECK_EQ(read_fully(buf, 2, stream), 2);
	CHECK_MEM(buf, "de", 2);
	CHECK_FAULTY_LOG(fd, "r2=2\n");
	/* fgets reads a byte at a time: nothing after the newline is taken */
	CHECK(fgets(buf, sizeof buf, stream) == buf);
	CHECK_STR(buf, "fgh\n");
	CHECK_FAULTY_LOG(fd, "r1=1\nr1=1\nr1=1\nr1=1\n");
	CHECK_EQ(fread(buf, 2, 3, stream), 2); /* "rest", then end of file */
	CHECK_MEM(buf, "rest", 4);
	CHECK_FAULTY_LOG(fd, "r6=3\nr3=1\nr2=0\n");
	CHECK_EQ(fgetc(stream), EOF);

	/* an error after some bytes returns those bytes */
	CHECK_EQ(ioctl(fd, FAULTY_RESET), 0);
	faulty_read_data(fd, "abcdef", 6);
	CHECK_EQ(ioctl(fd, FAULTY_SET_READ_LIMIT, 2), 0);
	faulty_fail(fd, FAULTY_SET_READ_FAULT, 1, FAULTY_FOREVER, EIO);
	CHECK_EQ(read_fully(buf, 6, stream), 2);
	CHECK_ERRNO(EIO);
	CHECK_EQ(fgetc(stream), EOF);
	CHECK_FAULTY_LOG(fd, "r6=2\nr4=-5\nr1=-5\n");
	/* fgets: the bytes before the error are a line; none are not */
	CHECK_EQ(ioctl(fd, FAULTY_RESET), 0);
	faulty_read_data(fd, "ab\n", 3);
	faulty_fail(fd, FAULTY_SET_READ_FAULT, 2, FAULTY_FOREVER, EIO);
	CHECK(fgets(buf, sizeof buf, stream) == buf);
	CHECK_STR(buf, "ab");
	CHECK(fgets(buf, sizeof buf, stream) == 0);
	CHECK_STR(buf, "ab"); /* nothing read: nothing stored */
	CHECK_ERRNO(EIO);
	CHECK_FAULTY_LOG(fd, "r1=1\nr1=1\nr1=-5\nr1=-5\n");
}

int main(void)
{
	TEST_REAL_KERNEL_ONLY();
	fd = faulty_open();
	if (fd < 0)
		return test_end();
	stream = fdopen(fd, "r+");
	continued_after_short_writes();
	interrupted_writes();
	failures_end_the_transfer();
	standard_streams();
	reads();
	close(fd);
	return test_end();
}
