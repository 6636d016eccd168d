/* A failed assert prints "Assertion EXPR failed, file F, line N" and a
 * newline on standard output, then ends the process by SIGABRT, whatever
 * became of the message; with NDEBUG it evaluates nothing.  Each failure
 * runs in a child whose standard output is a pipe. */
#include "harness.h"
#include <signal.h>
#include <assert.h>

static int zero;

enum { failing_line = __LINE__ + 4 }; /* the assert's line, below */
static void failing_assert(void)
{
	int x = zero;
	assert(x > 0);
}

static void largest_line(void)
{
	report_failed_assertion("x > 0", "a.c", 0xFFFFFFFFu);
}

static void stdout_closed(void)
{
	close(1);
	assert(zero);
}

/* Run fn in a child with descriptor 1 on a pipe; return the wait status
 * and what the pipe got. */
static int run_caught(void (*fn)(void), char *buf, size_t size, size_t *got)
{
	int p[2], status;
	ssize_t n;
	pid_t pid;

	pipe(p);
	pid = fork();
	if (pid == 0) {
		dup2(p[1], 1);
		close(p[0]);
		close(p[1]);
		fn();
		_exit(0);
	}
	close(p[1]);
	*got = 0;
	while (*got < size && (n = read(p[0], buf + *got, size - *got)) > 0)
		*got += (size_t)n;
	close(p[0]);
	wait4(pid, &status, 0, 0);
	return status;
}

/* "...line " and the number, in decimal. */
static size_t with_line(char *buf, const char *text, unsigned int line)
{
	size_t n = h_len(text);
	char *end;
	h_copy(buf, text, n);
	end = h_put_decimal(buf + n, line);
	*end++ = '\n';
	return (size_t)(end - buf);
}

static int evaluated;
static int counted(void)
{
	evaluated++;
	return 0;
}

static void quiet_assert(void);
static void loud_assert(void);

int main(void)
{
	char buf[256], want[256];
	size_t got, n;
	int status;

	status = run_caught(failing_assert, buf, sizeof buf, &got);
	CHECK(KILLED_BY(status, SIGABRT));
	n = with_line(want, "Assertion x > 0 failed, file " __FILE__ ", line ", failing_line);
	h_check_mem(buf, want, got, n, __FILE__, __LINE__, "report", want);

	status = run_caught(largest_line, buf, sizeof buf, &got);
	CHECK(KILLED_BY(status, SIGABRT));
	h_check_mem(buf, "Assertion x > 0 failed, file a.c, line 4294967295\n", got, 50, __FILE__, __LINE__,
		    "report", "line 4294967295");

	status = run_caught(stdout_closed, buf, sizeof buf, &got);
	CHECK(KILLED_BY(status, SIGABRT));
	CHECK_EQ(got, 0);

	/* A true assertion does nothing; with NDEBUG nothing is evaluated,
	 * and including the header again without it brings assert back. */
	assert(zero == 0);
	quiet_assert();
	CHECK_EQ(evaluated, 0);
	status = run_caught(loud_assert, buf, sizeof buf, &got);
	CHECK(KILLED_BY(status, SIGABRT));
	CHECK(got > 0);
	return test_end();
}

#define NDEBUG
#include <assert.h>
static void quiet_assert(void)
{
	assert(counted());
}

#undef NDEBUG
#include <assert.h>
static void loud_assert(void)
{
	assert(counted());
}
