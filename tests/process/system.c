/* system where no shell can start: the status of exit code 127, the
 * caller's SIGINT and SIGQUIT actions and signal mask as they were, and
 * -1 when the wait finds no child (SIGCHLD ignored, so the kernel reaped
 * it).  On the system-test kernel there is no /bin/sh at all; elsewhere
 * the call runs in a child whose root is an empty folder. */
#include "harness.h"
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

static char empty_root[64];

static void on_interrupt(int sig) { (void)sig; }
static void on_quit(int sig) { (void)sig; }

static int same_set(const sigset_t *a, const sigset_t *b)
{
	int sig;
	for (sig = 1; sig < NSIG; sig++)
		if (sigismember(a, sig) != sigismember(b, sig))
			return 0;
	return 1;
}

/* The caller's own actions and mask, which system must leave as they were. */
static void install_own(sigset_t *mask)
{
	struct sigaction action = {0};
	sigset_t block;
	action.sa_handler = on_interrupt;
	action.sa_flags = SA_RESTART;
	sigaction(SIGINT, &action, 0);
	action.sa_handler = on_quit;
	action.sa_flags = 0;
	sigaddset(&action.sa_mask, SIGUSR2);
	sigaction(SIGQUIT, &action, 0);
	sigemptyset(&block);
	sigaddset(&block, SIGUSR1);
	sigaddset(&block, SIGTERM);
	sigprocmask(SIG_SETMASK, &block, 0);
	sigemptyset(mask); /* a call that reads back only signals 1 to 32 leaves the rest */
	sigprocmask(SIG_SETMASK, 0, mask);
}

static void check_own(const sigset_t *mask)
{
	struct sigaction interrupt, quit;
	sigset_t now;
	sigaction(SIGINT, 0, &interrupt);
	sigaction(SIGQUIT, 0, &quit);
	sigemptyset(&now);
	sigprocmask(SIG_SETMASK, 0, &now);
	CHECK(interrupt.sa_handler == on_interrupt);
	CHECK_EQ(interrupt.sa_flags & SA_RESTART, SA_RESTART);
	CHECK(quit.sa_handler == on_quit);
	CHECK(sigismember(&quit.sa_mask, SIGUSR2));
	CHECK(same_set(&now, mask));
	CHECK(!sigismember(&now, SIGCHLD));
}

/* Away from the system-test kernel, a root where /bin/sh does not exist. */
static int lose_the_shell(void)
{
	if (access("/bin/sh", F_OK) != 0)
		return 1;
	return chroot(empty_root) == 0 && chdir("/") == 0;
}

static void child_missing_shell(void)
{
	sigset_t mask;
	if (!lose_the_shell())
		_exit(77);
	install_own(&mask);
	CHECK_EQ(system("exit 3"), 127 << 8);
	check_own(&mask);
}

static void child_nothing_to_wait_for(void)
{
	struct sigaction ignore = {0};
	sigset_t mask;
	if (!lose_the_shell())
		_exit(77);
	install_own(&mask);
	ignore.sa_handler = SIG_IGN;
	sigaction(SIGCHLD, &ignore, 0);
	errno = 0;
	CHECK_FAILS(system("exit 3"), ECHILD);
	check_own(&mask);
}

int main(void)
{
	static void (*const children[])(void) = {child_missing_shell, child_nothing_to_wait_for};
	size_t i;
	int skipped = 0;

	test_path(empty_root, "/tmp/tinyrt-system-");
	if (mkdir(empty_root, 0700) < 0)
		return test_skip("no private folder in /tmp");
	for (i = 0; i < sizeof children / sizeof *children; i++) {
		int status;
		trace_mark(i ? "second" : "first");
		status = run_child(children[i]);
		trace_mark("end");
		/* the shell is named by its path, never searched for */
		if (!EXITED_WITH(status, 77))
			CHECK_TRACE(trace_between(i ? "second" : "first", "end"),
				    "execve(\"/bin/sh\",{\"/bin/sh\",\"-c\",\"exit 3\",NULL})", 1);
		if (EXITED_WITH(status, 77))
			skipped = 1;
		else
			CHECK(EXITED_WITH(status, 0));
	}
	rmdir(empty_root);
	unlinkat(AT_FDCWD, test_dir(), AT_REMOVEDIR); /* test_end does it too; a skip does not */
	if (skipped && !test_failures)
		return test_skip("a root without /bin/sh needs chroot, which was refused");
	return test_end();
}
