/* read_fully and write_fully go on after an interrupted call and after a
 * partial transfer.  A SIGALRM handler installed without SA_RESTART
 * interrupts a blocked call: a read that has no data yet fails with EINTR
 * and is retried, leaving errno 0; a write into a full pipe that has put
 * part of its bytes in returns that part, and the rest follows in more
 * calls. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/time.h>

static int ticks;
static int feed_fd = -1;  /* the handler writes "abc" here on its second tick */
static int drain_fd = -1; /* the handler empties this pipe on every tick */
static size_t drained;
static int drained_in_order = 1;

static void stop_timer(void)
{
	struct itimerval none = {{0, 0}, {0, 0}};
	setitimer(ITIMER_REAL, &none, 0);
}

static void on_alarm(int sig)
{
	(void)sig;
	ticks++;
	if (feed_fd >= 0 && ticks == 2) {
		write(feed_fd, "abc", 3);
		stop_timer();
	}
	if (drain_fd >= 0) {
		char buf[4096];
		ssize_t n = read(drain_fd, buf, sizeof buf), i;
		for (i = 0; i < n; i++)
			if (buf[i] != (char)('a' + (drained + (size_t)i) % 26))
				drained_in_order = 0;
		if (n > 0)
			drained += (size_t)n;
	}
}

/* "name(fd," as the trace begins a call on that descriptor. */
static const char *call_on(char *buf, const char *name, int fd)
{
	size_t n = h_len(name);
	char *end;
	h_copy(buf, name, n);
	end = h_put_decimal(buf + n, (unsigned long)fd);
	*end++ = ',';
	*end = 0;
	return buf;
}

static void start_timer(void)
{
	struct sigaction sa;
	struct itimerval every = {{0, 20000}, {0, 20000}};
	h_copy((char *)&sa, (const char *)&(struct sigaction){0}, sizeof sa);
	sa.sa_handler = on_alarm; /* no SA_RESTART */
	sigaction(SIGALRM, &sa, 0);
	ticks = 0;
	setitimer(ITIMER_REAL, &every, 0);
}

static void interrupted_read(void)
{
	int p[2];
	char buf[4] = "###";

	pipe(p);
	feed_fd = p[1];
	start_timer();
	trace_mark("read");
	errno = 1234;
	CHECK_EQ(read_fully(buf, 3, fdopen(p[0], "r")), 3);
	CHECK_ERRNO(0);
	trace_mark("read-end");
	stop_timer();
	feed_fd = -1;
	CHECK_MEM(buf, "abc", 4);
	CHECK(ticks >= 2);
	if (trace_available()) {
		char call[16];
		const char *t = trace_between("read", "read-end");
		CHECK(trace_count(t, call_on(call, "read(", p[0])) >= 3);
		CHECK(trace_count(t, ",3) = -1 errno=4 ") >= 2);
	}
	close(p[0]);
	close(p[1]);
}

static void partial_write(void)
{
	static char data[3 * 65536];
	int p[2];
	size_t i, size;
	FILE *w;

	pipe(p);
	/* A small pipe when the kernel lets us; its size either way. */
	fcntl(p[1], F_SETPIPE_SZ, 4096);
	size = (size_t)fcntl(p[1], F_GETPIPE_SZ);
	if (size < 4096 || size > 65536)
		size = 65536;
	for (i = 0; i < 3 * size; i++)
		data[i] = (char)('a' + i % 26);
	fcntl(p[0], F_SETFL, O_NONBLOCK);
	drain_fd = p[0];
	drained = 0;
	w = fdopen(p[1], "w");
	start_timer();
	trace_mark("write");
	errno = 1234;
	CHECK_EQ(write_fully(data, 3 * size, w), 3 * size);
	trace_mark("write-end");
	/* The last part may still be in the pipe. */
	while (drained < 3 * size && ticks < 1000)
		pause();
	stop_timer();
	drain_fd = -1;
	CHECK_EQ(drained, 3 * size);
	CHECK(drained_in_order);
	if (trace_available()) {
		char call[16];
		const char *t = trace_between("write", "write-end");
		CHECK(trace_count(t, call_on(call, "write(", p[1])) >= 2);
	}
	close(p[0]);
	close(p[1]);
}

int main(void)
{
	interrupted_read();
	partial_write();
	return test_end();
}
