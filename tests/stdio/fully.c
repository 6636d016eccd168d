/* read_fully and write_fully after an interrupted call and after a
 * partial transfer.  A SIGALRM handler installed without SA_RESTART
 * interrupts a blocked call: a read ends there with EINTR and the error
 * indicator, what came before kept and counted (fgetc, fgets and getline
 * the same), and nothing after it lost; a write that nothing of has gone
 * out yet ends the same way, while a write into a full pipe that has put
 * part of its bytes in goes on until the rest follows. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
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

/* The pipe's read end holds `held`, its writer stays open and silent. */
static void interrupted_read(void)
{
	static const struct {
		const char *label;
		const char *held;
		int call; /* 0 read_fully of 3, 1 fgetc, 2 fgets, 3 getline */
		long result;
		const char *got;
		int reads; /* the last of them interrupted */
	} cases[] = {
		{"read_fully, nothing", "", 0, 0, "", 1},
		{"read_fully, part", "ab", 0, 2, "ab", 2},
		{"fgetc", "", 1, EOF, "", 1},
		{"fgets, nothing", "", 2, 0, "", 1},
		{"fgets, part", "ab", 2, 1, "ab", 3},
		{"getline, nothing", "", 3, -1, "", 1},
		{"getline, part", "ab", 3, 2, "ab", 3},
	};
	size_t i;
	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		int p[2];
		char buf[8] = "#######", *line = 0;
		size_t size = 0;
		long r = 0;
		char from[8] = "read-a", to[8] = "done-a";
		FILE *f;
		test_case(cases[i].label);
		CHECK_EQ(pipe(p), 0);
		write(p[1], cases[i].held, h_len(cases[i].held));
		f = fdopen(p[0], "r");
		from[5] = to[5] = (char)('a' + i);
		start_timer();
		trace_mark(from);
		errno = 1234;
		switch (cases[i].call) {
		case 0:
			r = (long)read_fully(buf, 3, f);
			buf[r] = 0;
			break;
		case 1:
			r = fgetc(f);
			buf[0] = 0;
			break;
		case 2:
			r = fgets(buf, sizeof buf, f) == buf;
			if (!r)
				buf[0] = 0;
			break;
		case 3:
			r = getline(&line, &size, f);
			h_copy(buf, r > 0 ? line : "", r > 0 ? (size_t)r + 1 : 1);
			break;
		}
		CHECK_ERRNO(EINTR);
		trace_mark(to);
		stop_timer();
		CHECK_EQ(r, cases[i].result);
		CHECK_STR(buf, cases[i].got);
		CHECK(ferror(f) && !feof(f));
		if (trace_available()) {
			char call[16];
			const char *t = trace_between(from, to);
			CHECK_TRACE(t, " = -1 errno=4 ", 1); /* not retried */
			CHECK_TRACE(t, call_on(call, "read(", p[0]), cases[i].reads);
		}
		/* Nothing after the signal is lost. */
		clearerr(f);
		write(p[1], "c", 1);
		CHECK_EQ(fgetc(f), 'c');
		free(line);
		fclose(f);
		close(p[1]);
	}
	test_case(0);
}

/* A write into a full pipe that no byte of has gone in yet. */
static void interrupted_write(void)
{
	int p[2];
	char buf[256];
	ssize_t n, total = 0;
	FILE *w;
	CHECK_EQ(pipe(p), 0);
	fcntl(p[1], F_SETFL, O_NONBLOCK);
	while ((n = write(p[1], "................", 16)) > 0)
		total += n;
	fcntl(p[1], F_SETFL, 0);
	w = fdopen(p[1], "w");
	start_timer();
	errno = 1234;
	CHECK_EQ(write_fully("abc", 3, w), 0);
	CHECK_ERRNO(EINTR);
	stop_timer();
	CHECK(ferror(w));
	/* What the pipe holds is the filling alone. */
	fcntl(p[0], F_SETFL, O_NONBLOCK);
	while ((n = read(p[0], buf, sizeof buf)) > 0) {
		total -= n;
		CHECK(!memchr(buf, 'a', (size_t)n));
	}
	CHECK_EQ(total, 0);
	fclose(w);
	close(p[0]);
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
	interrupted_write();
	partial_write();
	return test_end();
}
