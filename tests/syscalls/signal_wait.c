/* Taking blocked signals synchronously: sigtimedwait, sigwaitinfo and
 * sigwait take a pending signal of the set with its record, a real-time
 * one (in the set's second word) as well; an empty wait ends at its
 * time-out; sigisemptyset looks at both words. */
#include <errno.h>
#include <signal.h>
#include <time.h>

#include "harness.h"

static void empty_sets(void)
{
	sigset_t s;
	sigemptyset(&s);
	CHECK(sigisemptyset(&s));
	sigaddset(&s, 40);
	CHECK(!sigisemptyset(&s));
	sigdelset(&s, 40);
	sigaddset(&s, 1);
	CHECK(!sigisemptyset(&s));
}

int main(void)
{
	struct timespec soon = {0, 30000000}, none = {0, 0};
	siginfo_t info;
	sigset_t set, old;
	int sig = 0;

	empty_sets();
	sigemptyset(&set);
	sigaddset(&set, SIGUSR1);
	sigaddset(&set, 40);
	sigaddset(&set, SIGUSR2);
	CHECK_EQ(sigprocmask(SIG_BLOCK, &set, &old), 0);

	/* nothing pending: the time-out, then a poll */
	trace_mark("timeout");
	CHECK_FAILS(sigtimedwait(&set, &info, &soon), EAGAIN);
	trace_mark("timeout-end");
	CHECK_TRACE(trace_between("timeout", "timeout-end"), "rt_sigtimedwait(", 1);
	CHECK_FAILS(sigtimedwait(&set, &info, &none), EAGAIN);

	raise(SIGUSR1);
	CHECK_EQ(sigtimedwait(&set, &info, &soon), SIGUSR1);
	CHECK_EQ(info.si_signo, SIGUSR1);
	CHECK_EQ(info.si_code, SI_USER);
	CHECK_EQ(info.si_pid, getpid());
	CHECK_EQ(info.si_uid, getuid());

	kill(getpid(), 40);
	CHECK_EQ(sigwaitinfo(&set, &info), 40);
	CHECK_EQ(info.si_signo, 40);

	raise(SIGUSR2);
	CHECK_EQ(sigwaitinfo(&set, 0), SIGUSR2);

	raise(SIGUSR1);
	CHECK_EQ(sigwait(&set, &sig), 0);
	CHECK_EQ(sig, SIGUSR1);

	/* a signal outside the set stays pending */
	sigdelset(&set, SIGUSR2);
	raise(SIGUSR2);
	CHECK_FAILS(sigtimedwait(&set, &info, &none), EAGAIN);
	sigemptyset(&set);
	sigaddset(&set, SIGUSR2);
	CHECK_EQ(sigtimedwait(&set, &info, &none), SIGUSR2);

	/* a time-out out of range */
	soon.tv_nsec = 1000000000;
	CHECK_FAILS(sigtimedwait(&set, &info, &soon), EINVAL);
	/* sigwait's error is its result, errno untouched */
	errno = 0;
	CHECK_EQ(sigwait((const sigset_t *)8, &sig), EFAULT);
	CHECK_EQ(errno, 0);
	sigprocmask(SIG_SETMASK, &old, 0);
	return test_end();
}
