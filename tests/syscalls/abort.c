/* abort, each case in a child: it ends the process by SIGABRT even with
 * SIGABRT blocked, runs a handler the program installed first, and ends
 * with status 255 when SIGABRT does not end the process (ignored, or
 * caught by a handler that returns). */
#include "harness.h"
#include <signal.h>
#include <stdlib.h>
#include <tinyrt.h>

static int handler_pipe[2];

static void note_and_return(int sig)
{
	write(handler_pipe[1], "h", 1);
}

static void abort_plain(void)
{
	abort();
}

static void abort_blocked(void)
{
	sigset_t s;
	sigemptyset(&s);
	sigaddset(&s, SIGABRT);
	sigprocmask(SIG_BLOCK, &s, 0);
	abort();
}

static void abort_ignored(void)
{
	install_signal(SIGABRT, SIG_IGN, 0);
	abort();
}

static void abort_caught(void)
{
	install_signal(SIGABRT, note_and_return, 0);
	abort();
}

int main(void)
{
	static const struct {
		const char *what;
		void (*child)(void);
		int killed_by, exit_status, handler_ran;
	} cases[] = {
		{"default", abort_plain, SIGABRT, 0, 0},
		{"SIGABRT blocked", abort_blocked, SIGABRT, 0, 0},
		{"SIGABRT ignored", abort_ignored, 0, 255, 0},
		{"SIGABRT caught, handler returns", abort_caught, 0, 255, 1},
	};
	unsigned int i;
	CHECK_EQ(pipe(handler_pipe), 0);
	fcntl(handler_pipe[0], F_SETFL, O_NONBLOCK);
	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		int status;
		char c;
		test_case(cases[i].what);
		status = run_child(cases[i].child);
		if (cases[i].killed_by)
			CHECK(KILLED_BY(status, cases[i].killed_by));
		else
			CHECK(EXITED_WITH(status, cases[i].exit_status));
		CHECK_EQ(read(handler_pipe[0], &c, 1), cases[i].handler_ran ? 1 : -1);
	}
	test_case(0);
	return test_end();
}
