/* The library's calls on a device that misbehaves on cue (faulty_device.h):
 * a short write or read returns the kernel's count as it is, a call the
 * device fails returns -1 with the device's error, and the device saw
 * exactly the bytes and lengths the program offered. */
#include "faulty_device.h"
#include <sys/uio.h>
#include <tinyrt.h>

static void short_writes(int fd)
{
	struct iovec parts[2] = {{"he", 2}, {"llo", 3}};

	CHECK_EQ(ioctl(fd, FAULTY_SET_WRITE_LIMIT, 2), 0);
	CHECK_EQ(write(fd, "hello", 5), 2);
	CHECK_EQ(write(fd, "llo", 3), 2);
	CHECK_EQ(write(fd, "o", 1), 1);
	CHECK_FAULTY_LOG(fd, "w5:hello=2\nw3:llo=2\nw1:o=1\n");
	/* writev offers each part in turn and stops at the first short one */
	CHECK_EQ(writev(fd, parts, 2), 4);
	CHECK_FAULTY_LOG(fd, "w2:he=2\nw3:llo=2\n");
	CHECK_EQ(write(fd, "", 0), 0);
	CHECK_FAULTY_LOG(fd, "w0:=0\n");
}

static void failed_writes(int fd)
{
	static const struct {
		const char *what;
		int error;
		const char *log;
	} cases[] = {
		{"EINTR", EINTR, "w5:hello=-4\nw5:hello=5\n"},
		{"EAGAIN", EAGAIN, "w5:hello=-11\nw5:hello=5\n"},
		{"EIO", EIO, "w5:hello=-5\nw5:hello=5\n"},
		{"ENOSPC", ENOSPC, "w5:hello=-28\nw5:hello=5\n"},
	};
	unsigned i;

	CHECK_EQ(ioctl(fd, FAULTY_RESET), 0);
	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		test_case(cases[i].what);
		faulty_fail(fd, FAULTY_SET_WRITE_FAULT, 0, 1, cases[i].error);
		errno = 0;
		CHECK_FAILS(write(fd, "hello", 5), cases[i].error);
		CHECK_EQ(write(fd, "hello", 5), 5);
		CHECK_FAULTY_LOG(fd, cases[i].log);
	}
	test_case(0);
	/* a device may also take nothing and say so */
	faulty_fail(fd, FAULTY_SET_WRITE_FAULT, 1, 1, 0);
	CHECK_EQ(write(fd, "ab", 2), 2);
	CHECK_EQ(write(fd, "ab", 2), 0);
	CHECK_FAULTY_LOG(fd, "w2:ab=2\nw2:ab=0\n");
	/* a buffer that runs into a page the kernel cannot read */
	CHECK_FAILS(write(fd, guard_bytes("hello", 5), 10), EFAULT);
	CHECK_FAULTY_LOG(fd, "w10!=-14\n");
}

static void short_and_failed_reads(int fd)
{
	char buf[8];
	struct iovec parts[2] = {{buf, 1}, {buf + 1, 5}};

	CHECK_EQ(ioctl(fd, FAULTY_RESET), 0);
	faulty_read_data(fd, "abcdefgh", 8);
	CHECK_EQ(ioctl(fd, FAULTY_SET_READ_LIMIT, 4), 0);
	faulty_fail(fd, FAULTY_SET_READ_FAULT, 1, 1, EINTR);
	CHECK_EQ(read(fd, buf, 6), 4);
	CHECK_MEM(buf, "abcd", 4);
	CHECK_FAILS(read(fd, buf, 6), EINTR);
	/* readv fills the parts in turn and stops at the first short one */
	CHECK_EQ(readv(fd, parts, 2), 4);
	CHECK_MEM(buf, "efgh", 4);
	CHECK_EQ(read(fd, buf, 6), 0);
	CHECK_FAULTY_LOG(fd, "r6=4\nr6=-4\nr1=1\nr5=3\nr6=0\n");
}

/* dup and fork share the open file, and with it the device's state */
static void shared_state(int fd)
{
	int copy = dup(fd), status = -1;
	pid_t pid;

	CHECK_EQ(ioctl(fd, FAULTY_RESET), 0);
	CHECK_EQ(ioctl(copy, FAULTY_SET_WRITE_LIMIT, 3), 0);
	CHECK_EQ(write(fd, "hello", 5), 3);
	pid = fork();
	if (pid == 0)
		_exit(write(copy, "child", 5) == 3 ? 0 : 1);
	CHECK_EQ(wait4(pid, &status, 0, 0), pid);
	CHECK(EXITED_WITH(status, 0));
	CHECK_FAULTY_LOG(fd, "w5:hello=3\nw5:child=3\n");
	close(copy);
	/* a second open is a device of its own */
	copy = faulty_open();
	CHECK_EQ(write(copy, "other", 5), 5);
	CHECK_FAULTY_LOG(copy, "w5:other=5\n");
	CHECK_FAULTY_LOG(fd, "");
	close(copy);
}

static void no_positions(int fd)
{
	off_t at;
	char c;
	CHECK_FAILS(_llseek(fd, 0, 0, &at, SEEK_SET), ESPIPE);
	CHECK_FAILS(pread(fd, &c, 1, 0), ESPIPE);
	CHECK_FAILS(ioctl(fd, 0xF7ff), ENOTTY);
}

int main(void)
{
	int fd;

	TEST_REAL_KERNEL_ONLY();
	fd = faulty_open();
	if (fd < 0)
		return test_end();
	short_writes(fd);
	failed_writes(fd);
	short_and_failed_reads(fd);
	shared_state(fd);
	no_positions(fd);
	close(fd);
	return test_end();
}
