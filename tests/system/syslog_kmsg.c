/* The kernel log writer on the real /dev/kmsg: the records read back from
 * the device carry each line's severity, the kernel's user facility, the
 * identity with the process id, and one line per message; the device is
 * opened write-only and close-on-exec, and reopened after closelog
 * without the old identity. */
#include "system.h"
#include <syslog.h>

extern int syslog_fd;

struct record {
	int priority;
	char text[1100];
};

static char raw[2048];

/* The next record of the reader whose text holds "tinyrt-syslog"; 0, or
 * -1 when there is none.  A record reads "priority,sequence,time,flags;"
 * then the text and a newline. */
static int next_record(int fd, struct record *r)
{
	for (;;) {
		ssize_t n = read(fd, raw, sizeof raw - 1);
		const char *p = raw, *text;
		size_t k = 0;
		if (n <= 0)
			return -1;
		raw[n] = 0;
		text = h_find(raw, ";");
		if (!text || !h_find(text, "tinyrt-syslog"))
			continue;
		r->priority = 0;
		while (*p >= '0' && *p <= '9')
			r->priority = r->priority * 10 + (*p++ - '0');
		for (text++; *text && *text != '\n' && k < sizeof r->text - 1; text++)
			r->text[k++] = *text;
		r->text[k] = 0;
		return 0;
	}
}

/* "tinyrt-app[PID]: tinyrt-syslog " and text, into buf. */
static char *identified(char *buf, const char *text)
{
	char *p = buf;
	h_copy(p, "tinyrt-app[", 11);
	p = h_put_decimal(p + 11, (unsigned long)getpid());
	h_copy(p, "]: tinyrt-syslog ", 17);
	h_copy(p + 17, text, h_len(text) + 1);
	return buf;
}

int main(void)
{
	static char long_text[1100];
	struct record r;
	char with_pid[96];
	int reader;

	TEST_REAL_KERNEL_ONLY();
	reader = openat(AT_FDCWD, "/dev/kmsg", O_RDONLY | O_NONBLOCK, 0);
	CHECK(reader >= 0);
	CHECK_EQ(lseek(reader, 0, SEEK_END), 0); /* only what comes from now on */

	syslog(LOG_ERR, "tinyrt-syslog disk %d failed", 2);
	CHECK(syslog_fd > 2);
	CHECK_EQ(fcntl(syslog_fd, F_GETFD), FD_CLOEXEC);
	CHECK_EQ(fcntl(syslog_fd, F_GETFL) & O_ACCMODE, O_WRONLY);
	openlog("tinyrt-app", LOG_PID, LOG_DAEMON);
	syslog(LOG_DAEMON | LOG_INFO, "tinyrt-syslog started");
	syslog(LOG_WARNING, "tinyrt-syslog ends in a newline\n");
	closelog();
	CHECK_EQ(syslog_fd, -1);
	syslog(LOG_NOTICE, "tinyrt-syslog after closelog");
	CHECK(syslog_fd > 2);

	/* the kernel files every line under LOG_USER (1), with its severity */
	CHECK_EQ(next_record(reader, &r), 0);
	CHECK_EQ(r.priority, LOG_USER | LOG_ERR);
	CHECK_STR(r.text, "tinyrt-syslog disk 2 failed");
	CHECK_EQ(next_record(reader, &r), 0);
	CHECK_EQ(r.priority, LOG_USER | LOG_INFO);
	CHECK_STR(r.text, identified(with_pid, "started"));
	CHECK_EQ(next_record(reader, &r), 0);
	CHECK_EQ(r.priority, LOG_USER | LOG_WARNING);
	CHECK_STR(r.text, identified(with_pid, "ends in a newline"));
	CHECK_EQ(next_record(reader, &r), 0);
	CHECK_EQ(r.priority, LOG_USER | LOG_NOTICE);
	CHECK_STR(r.text, "tinyrt-syslog after closelog");

	/* the longest line the writer makes, which the kernel takes whole */
	h_copy(long_text, "tinyrt-syslog long ", 19);
	{
		size_t i;
		for (i = 19; i < sizeof long_text - 1; i++)
			long_text[i] = 'x';
	}
	syslog(LOG_INFO, "%s", long_text);
	CHECK_EQ(next_record(reader, &r), 0);
	CHECK_EQ(h_len(r.text), 992 - 4);
	CHECK_EQ(next_record(reader, &r), -1);
	closelog();
	close(reader);
	return test_end();
}
