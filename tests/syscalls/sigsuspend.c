/* sigsuspend waits with the set it is given.  A child blocks SIGALRM only
 * while it waits; the alarm stays pending, and the parent's SIGTERM is
 * what ends it.  (Real-time signals in the set: signal_sets.c.) */
#include "harness.h"
#include <signal.h>
#include <time.h>

static void wait_with_alarm_blocked(void)
{
	sigset_t set;
	sigemptyset(&set);
	sigaddset(&set, SIGALRM);
	alarm(1);
	sigsuspend(&set);
	_exit(3);
}

int main(void)
{
	int status;
	struct timespec pause_ = {1, 500000000};
	pid_t pid;

	pid = fork();
	if (pid == 0)
		wait_with_alarm_blocked();
	nanosleep(&pause_, 0);
	kill(pid, SIGTERM);
	wait4(pid, &status, 0, 0);
	CHECK(KILLED_BY(status, SIGTERM));
	CHECK_EQ(status & 0x7f, SIGTERM);
	return test_end();
}
