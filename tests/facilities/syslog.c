/* The kernel log writer, white-box: its descriptor cell points at a pipe,
 * so every line's exact bytes can be read back and nothing reaches this
 * machine's kernel log.  The real device is the system test's
 * (tests/system/syslog_kmsg.c). */
#include <stdio.h>
#include <string.h>
#include <syslog.h>
#include "harness.h"

extern int syslog_fd;
extern int syslog_options;
extern char syslog_ident[32];

static int log_pipe[2];
static char line[4096];
static char expected[4096];

/* The bytes of the last line on fd. */
static size_t take(int fd)
{
	ssize_t n = read(fd, line, sizeof line);
	return n > 0 ? (size_t)n : 0;
}

/* prefix, the process id when pid is set, then rest: the expected line. */
static size_t expect(const char *prefix, int pid, const char *rest)
{
	char *p = expected;
	size_t n = h_len(prefix);
	h_copy(p, prefix, n);
	p += n;
	if (pid) {
		*p++ = '[';
		p = h_put_decimal(p, (unsigned long)getpid());
		*p++ = ']';
	}
	n = h_len(rest);
	h_copy(p, rest, n);
	p += n;
	return (size_t)(p - expected);
}

#define CHECK_LINE_TAKEN(got, want_length) \
	h_check_mem(line, expected, (got), (want_length), __FILE__, __LINE__, "line", "expected")

#define CHECK_LINE(fd, want_length) \
	do { \
		size_t got_ = take(fd), want_ = (want_length); \
		h_check_mem(line, expected, got_, want_, __FILE__, __LINE__, "line", "expected"); \
	} while (0)

/* A system call the library offers no function for: number, two words. */
static long raw_call(long number, long a, long b)
{
	register long r0 __asm__("r0") = number;
	register long r3 __asm__("r3") = a;
	register long r4 __asm__("r4") = b;
	__asm__ volatile("sc\n\tbns+ 1f\n\tli %1, -1\n1:"
			 : "+r"(r0), "+r"(r3), "+r"(r4)
			 :
			 : "cr0", "ctr", "xer", "memory", "r5", "r6", "r7", "r8", "r9", "r10", "r11", "r12");
	return r3;
}

/* The soft limit of open descriptors (RLIMIT_NOFILE, 7) set to count
 * through ugetrlimit (190) and setrlimit (75); the old one, or -1. */
static long descriptor_limit(unsigned long count)
{
	unsigned long limits[2], old;
	if (raw_call(190, 7, (long)limits) != 0)
		return -1;
	old = limits[0];
	limits[0] = count;
	return raw_call(75, 7, (long)limits) == 0 ? (long)old : -1;
}

/* In a child that can open no descriptor, with standard error on the
 * pipe while it logs: every message tries the device again and goes to
 * descriptor 2 with its severity.  openlog keeps the identity and the
 * options although the device did not open; with LOG_PERROR the line
 * reaches standard error once, as LOG_PERROR writes it. */
static void unopenable_device(void)
{
	int saved_err = dup(2);
	long limit;
	size_t n[5];
	dup2(log_pipe[1], 2);
	limit = descriptor_limit(3);
	/* never log unless the device surely cannot be opened: the line would
	 * go into this machine's kernel log */
	if (limit < 0 || openat(AT_FDCWD, "/dev/null", O_RDONLY, 0) != -1) {
		dup2(saved_err, 2);
		CHECK(!"the descriptor limit holds");
		return;
	}
	trace_mark("unopenable");
	syslog(LOG_WARNING, "none"); /* closelog left no identity */
	n[0] = take(log_pipe[0]);
	openlog("app", LOG_PID, 0);
	syslog(LOG_WARNING, "again");
	n[1] = take(log_pipe[0]);
	syslog(LOG_WARNING, "again");
	n[2] = take(log_pipe[0]);
	openlog("app", LOG_PERROR, 0);
	syslog(LOG_WARNING, "copy");
	n[3] = take(log_pipe[0]);
	n[4] = 0;
	trace_mark("unopenable-end");
	descriptor_limit((unsigned long)limit);
	dup2(saved_err, 2);
	CHECK(limit > 3);
	CHECK_EQ(syslog_fd, -1);
	CHECK_EQ(syslog_options, LOG_PERROR);
	CHECK_STR(syslog_ident, "app");
	CHECK_TRACE(trace_between("unopenable", "unopenable-end"), "open(\"/dev/kmsg\",", 6);
	CHECK_TRACE(trace_between("unopenable", "unopenable-end"), "fcntl", 0);
	/* each take read the one line before it; the last one is in line */
	CHECK_EQ(n[0], expect("<4>none\n", 0, ""));
	CHECK_EQ(n[1], expect("<4>app", 1, ": again\n"));
	CHECK_EQ(n[2], n[1]);
	CHECK_LINE_TAKEN(n[3], expect("app: copy\n", 0, ""));
}

int main(void)
{
	static char long_text[2000], forty[41];
	int err_pipe[2], saved_err, status;
	size_t n;

	/* the cells as a program starts */
	CHECK_EQ(syslog_fd, -1);
	CHECK_EQ(syslog_options, 0);
	CHECK_EQ(syslog_ident[0], 0);

	CHECK_EQ(pipe(log_pipe), 0);
	syslog_fd = log_pipe[1];

	/* one write call per line */
	trace_mark("plain");
	syslog(3, "disk %d failed", 2);
	trace_mark("plain-end");
	CHECK_TRACE(trace_between("plain", "plain-end"), "write(", 1);
	CHECK_LINE(log_pipe[0], expect("<3>disk 2 failed\n", 0, ""));

	/* only the severity: the facility is dropped, and so is any bit above */
	syslog(LOG_DAEMON | LOG_INFO, "up");
	CHECK_LINE(log_pipe[0], expect("<6>up\n", 0, ""));
	syslog(LOG_LOCAL7 | LOG_EMERG, "up");
	CHECK_LINE(log_pipe[0], expect("<0>up\n", 0, ""));
	syslog(0x7fffffff, "up");
	CHECK_LINE(log_pipe[0], expect("<7>up\n", 0, ""));

	/* a newline is added only when missing; the format is the engine's */
	syslog(LOG_ERR, "ends in one\n");
	CHECK_LINE(log_pipe[0], expect("<3>ends in one\n", 0, ""));
	syslog(LOG_ERR, "%s|%5d|%%", "text", 42);
	CHECK_LINE(log_pipe[0], expect("<3>text|   42|%\n", 0, ""));
	syslog(LOG_ERR, "%s", "");
	CHECK_LINE(log_pipe[0], expect("<3>\n", 0, ""));

	/* openlog on an open descriptor replaces the options and identity only */
	openlog("app", LOG_PID, LOG_DAEMON);
	CHECK_EQ(syslog_fd, log_pipe[1]);
	syslog(LOG_ERR, "disk %d failed", 2);
	CHECK_LINE(log_pipe[0], expect("<3>app", 1, ": disk 2 failed\n"));
	openlog("app", 0, 0);
	syslog(LOG_ERR, "x");
	CHECK_LINE(log_pipe[0], expect("<3>app: x\n", 0, ""));
	openlog(NULL, LOG_PID, 0);
	syslog(LOG_ERR, "x");
	CHECK_LINE(log_pipe[0], expect("<3>", 1, ": x\n"));
	openlog(NULL, 0, 0);
	syslog(LOG_ERR, "x");
	CHECK_LINE(log_pipe[0], expect("<3>x\n", 0, ""));

	/* an identity is cut to 31 characters */
	memset(forty, 'i', 40);
	openlog(forty, 0, 0);
	CHECK_EQ(strlen(syslog_ident), 31);
	syslog(LOG_ERR, "x");
	CHECK_LINE(log_pipe[0], expect("<3>iiiiiiiiiiiiiiiiiiiiiiiiiiiiiii: x\n", 0, ""));

	/* 992 bytes at most, the most the kernel takes: 991 of line, then the
	 * newline */
	openlog("app", 0, 0);
	memset(long_text, 'x', sizeof long_text - 1);
	syslog(LOG_NOTICE, "%s", long_text);
	n = take(log_pipe[0]);
	CHECK_EQ(n, 992);
	CHECK_MEM(line, "<5>app: xxx", 11);
	CHECK_EQ(line[990], 'x');
	CHECK_EQ(line[991], '\n');
	/* a line of 991 that ends in a newline keeps its length; one of 992
	 * is cut and gets its newline back */
	long_text[991 - 8 - 1] = '\n';
	long_text[991 - 8] = 0;
	syslog(LOG_NOTICE, "%s", long_text);
	n = take(log_pipe[0]);
	CHECK_EQ(n, 991);
	CHECK_EQ(line[989], 'x');
	CHECK_EQ(line[990], '\n');
	long_text[991 - 8] = '\n';
	long_text[991 - 8 - 1] = 'y';
	long_text[991 - 8 + 1] = 0;
	syslog(LOG_NOTICE, "%s", long_text);
	n = take(log_pipe[0]);
	CHECK_EQ(n, 992);
	CHECK_EQ(line[990], 'y');
	CHECK_EQ(line[991], '\n');

	/* LOG_PERROR: the same line on standard error, without its severity */
	CHECK_EQ(pipe(err_pipe), 0);
	saved_err = dup(2);
	dup2(err_pipe[1], 2);
	openlog("app", LOG_PID | LOG_PERROR, 0);
	syslog(LOG_ERR, "disk %d failed", 2);
	dup2(saved_err, 2);
	CHECK_LINE(log_pipe[0], expect("<3>app", 1, ": disk 2 failed\n"));
	CHECK_LINE(err_pipe[0], expect("app", 1, ": disk 2 failed\n"));
	close(err_pipe[1]);

	/* closelog closes the descriptor and forgets the options and
	 * identity: what follows reads as a program's first message */
	openlog("app", LOG_PID, 0);
	closelog();
	CHECK_EQ(syslog_fd, -1);
	CHECK_EQ(take(log_pipe[0]), 0); /* the writing end is gone */
	CHECK_EQ(syslog_options, 0);
	CHECK_STR(syslog_ident, "");
	closelog(); /* twice is harmless */
	CHECK_EQ(syslog_fd, -1);

	/* the next message reopens the device */
	CHECK_EQ(pipe(log_pipe), 0);
	status = run_child(unopenable_device);
	CHECK(EXITED_WITH(status, 0));
	return test_end();
}
