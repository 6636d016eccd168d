/* system with the host's /bin/sh: exit codes and signals in the status,
 * the environment reaching the command, SIGINT and SIGQUIT that the
 * command sends its caller ignored meanwhile, and a wait interrupted by
 * a handled signal that goes on waiting. */
#include "harness.h"
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/time.h>

TEST_NEEDS_HOST("/bin/sh");

static volatile int interrupts, quits, alarms;

static void on_interrupt(int sig) { (void)sig; interrupts++; }
static void on_quit(int sig) { (void)sig; quits++; }
static void on_alarm(int sig) { (void)sig; alarms++; }

static void handle(int sig, void (*handler)(int), int flags)
{
	struct sigaction action = {0};
	action.sa_handler = handler;
	action.sa_flags = flags;
	sigaction(sig, &action, 0);
}

static void test_statuses(void)
{
	static const struct {
		const char *command;
		int status;
	} cases[] = {
		{"exit 3", 3 << 8},
		{"exit 0", 0},
		{"exit $TINYRT_SYSTEM_CODE", 42 << 8},
		{"test \"$TINYRT_SYSTEM_TEXT\" = 'a b'", 0},
		{"kill -TERM $$", SIGTERM},
	};
	size_t i;
	setenv("TINYRT_SYSTEM_CODE", "42", 1);
	setenv("TINYRT_SYSTEM_TEXT", "a b", 1);
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		test_case(cases[i].command);
		CHECK_EQ(system(cases[i].command), cases[i].status);
	}
	test_case(0);
}

/* The caller ignores what the command sends it while it runs, and has
 * its own handlers back afterwards. */
static void test_caller_ignores(void)
{
	handle(SIGINT, on_interrupt, SA_RESTART);
	handle(SIGQUIT, on_quit, SA_RESTART);
	CHECK_EQ(system("kill -INT $PPID; kill -QUIT $PPID; exit 5"), 5 << 8);
	CHECK_EQ(interrupts, 0);
	CHECK_EQ(quits, 0);
	raise(SIGINT);
	raise(SIGQUIT);
	CHECK_EQ(interrupts, 1);
	CHECK_EQ(quits, 1);
}

/* A handled signal without SA_RESTART interrupts the wait, which starts
 * again: the status is the command's. */
static void test_interrupted_wait(void)
{
	struct itimerval soon = {{0, 0}, {0, 100000}};
	handle(SIGALRM, on_alarm, 0);
	trace_mark("interrupted");
	setitimer(ITIMER_REAL, &soon, 0);
	CHECK_EQ(system("sleep 1; exit 4"), 4 << 8);
	trace_mark("end");
	CHECK_EQ(alarms, 1);
	CHECK_TRACE(trace_between("interrupted", "end"), "errno=4", 1);
}

int main(void)
{
	if (access("/bin/sh", X_OK) != 0)
		return test_skip("no /bin/sh");
	test_statuses();
	test_caller_ignores();
	test_interrupted_wait();
	return test_end();
}
