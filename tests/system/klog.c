/* klogctl reads the kernel's log: its size, the whole log with the
 * kernel's banner, and a line this test writes through /dev/kmsg; actions
 * and lengths the kernel does not take are refused.  The program names
 * the actions in an enum of its own, as a dmesg does. */
#include "system.h"
#include <sys/klog.h>

enum {
	SYSLOG_ACTION_READ_ALL = 3,
	SYSLOG_ACTION_SIZE_UNREAD = 9,
	SYSLOG_ACTION_SIZE_BUFFER = 10,
};

static char log_text[1 << 20];

int main(void)
{
	static const char line[] = "<6>tinyrt-klog: a line for klogctl to find\n";
	int size, n, fd;

	TEST_REAL_KERNEL_ONLY();
	size = klogctl(SYSLOG_ACTION_SIZE_BUFFER, 0, 0);
	CHECK(size >= 4096 && size <= (int)sizeof log_text);
	CHECK_EQ(size & (size - 1), 0);

	fd = openat(AT_FDCWD, "/dev/kmsg", O_WRONLY, 0);
	CHECK(fd >= 0);
	CHECK_EQ(write(fd, line, sizeof line - 1), sizeof line - 1);
	close(fd);

	n = klogctl(SYSLOG_ACTION_READ_ALL, log_text, size);
	CHECK(n > 0 && n <= size);
	if (n > 0) {
		log_text[n < size ? n : size - 1] = 0;
		CHECK(h_find(log_text, "Linux version ") != 0);
		CHECK(h_find(log_text, "tinyrt-klog: a line for klogctl to find\n") != 0);
	}
	/* a short buffer gets the end of the log */
	n = klogctl(SYSLOG_ACTION_READ_ALL, log_text, 64);
	CHECK(n > 0 && n <= 64);
	CHECK(klogctl(SYSLOG_ACTION_SIZE_UNREAD, 0, 0) >= 0);

	CHECK_FAILS(klogctl(SYSLOG_ACTION_READ_ALL, log_text, -1), EINVAL);
	CHECK_FAILS(klogctl(SYSLOG_ACTION_READ_ALL, 0, 64), EINVAL);
	CHECK_FAILS(klogctl(99, log_text, 64), EINVAL);
	return test_end();
}
