/* The handler installers and sigaction.  A sysv_signal handler runs once
 * and the next signal takes the default action; bsd_signal's, and
 * signal's, stays and lets an interrupted read restart; each installer
 * returns the previous handler and hands the kernel its one flag and an
 * empty mask.  sigaction carries handler, flags and the whole mask, both
 * words, through the kernel's record and back. */
#include "harness.h"
#include <errno.h>
#include <signal.h>
#include <time.h>
#include <tinyrt.h>

static volatile int handled;

static void count(int sig)
{
	handled++;
}

static void other(int sig)
{
}

static const struct installer {
	const char *name;
	sighandler_t (*install)(int, sighandler_t);
	int persistent; /* the handler stays and reads restart */
	unsigned long flags;
} installers[] = {
	{"sysv_signal", sysv_signal, 0, SA_RESETHAND},
	{"bsd_signal", bsd_signal, 1, SA_RESTART},
	{"signal", signal, 1, SA_RESTART},
};
static const struct installer *current;

/* Raised twice: a once-only handler leaves the second to the default,
 * which ends the child by SIGUSR1. */
static void raise_twice(void)
{
	current->install(SIGUSR1, count);
	raise(SIGUSR1);
	CHECK_EQ(handled, 1);
	raise(SIGUSR1);
	CHECK_EQ(handled, 2);
}

/* A read that a signal interrupts, with the data arriving after it. */
static void read_through_signal(int ready_fd, int data_fd)
{
	char c = 0;
	ssize_t r;
	int e;
	current->install(SIGUSR1, count);
	write(ready_fd, "r", 1);
	r = read(data_fd, &c, 1);
	e = errno;
	CHECK_EQ(handled, 1);
	if (current->persistent) {
		CHECK_EQ(r, 1);
		CHECK_EQ(c, 'd');
	} else {
		CHECK_EQ(r, -1);
		CHECK_SAVED_ERRNO(e, EINTR);
	}
	_exit(test_failures ? 1 : 0);
}

static void test_semantics(const struct installer *in)
{
	struct timespec a_while = {0, 200000000};
	int status, ready[2], data[2];
	pid_t pid;
	char c;

	current = in;
	status = run_child(raise_twice);
	if (in->persistent)
		CHECK(EXITED_WITH(status, 0));
	else
		CHECK(KILLED_BY(status, SIGUSR1));

	CHECK_EQ(pipe(ready), 0);
	CHECK_EQ(pipe(data), 0);
	pid = fork();
	if (pid == 0)
		read_through_signal(ready[1], data[0]);
	CHECK_EQ(read(ready[0], &c, 1), 1);
	nanosleep(&a_while, 0); /* the child is in its read by now */
	kill(pid, SIGUSR1);
	nanosleep(&a_while, 0);
	write(data[1], "d", 1);
	wait4(pid, &status, 0, 0);
	CHECK(EXITED_WITH(status, 0));
	close(ready[0]);
	close(ready[1]);
	close(data[0]);
	close(data[1]);
}

static void test_installers(void)
{
	unsigned int i;
	for (i = 0; i < sizeof installers / sizeof installers[0]; i++) {
		const struct installer *in = &installers[i];
		struct sigaction now;

		test_case(in->name);
		test_semantics(in);

		/* The previous handler comes back; the kernel holds the
		 * installer's flag alone and an empty mask. */
		CHECK(in->install(SIGUSR2, count) == SIG_DFL);
		CHECK(in->install(SIGUSR2, other) == count);
		CHECK_EQ(sigaction(SIGUSR2, 0, &now), 0);
		CHECK(now.sa_handler == other);
		CHECK_EQ(now.sa_flags, in->flags);
		CHECK_EQ(now.sa_mask.__bits[0], 0);
		CHECK(in->install(SIGUSR2, SIG_DFL) == other);

		/* A signal that cannot be caught, and no signal at all. */
		errno = 0;
		CHECK(in->install(SIGKILL, count) == SIG_ERR);
		CHECK_ERRNO(EINVAL);
		errno = 0;
		CHECK(in->install(0, count) == SIG_ERR);
		CHECK_ERRNO(EINVAL);
	}
	test_case(0);
}

static void test_sigaction_round_trip(void)
{
	struct sigaction set, got, old;
	const unsigned long mask = 1UL << (SIGUSR1 - 1) | 1UL << (SIGTERM - 1) | 1UL << (SIGHUP - 1);
	const unsigned long flags = SA_RESTART | SA_NODEFER | SA_ONSTACK;

	sigemptyset(&set.sa_mask);
	set.sa_mask.__bits[0] = mask;
	set.sa_mask.__bits[1] = 0x80000001UL; /* signals 33 and 64 */
	set.sa_handler = count;
	set.sa_flags = flags;
	set.sa_restorer = 0;
	CHECK_EQ(sigaction(SIGUSR2, &set, 0), 0);

	/* Read back without a change, over a record full of other bits. */
	sigfillset(&got.sa_mask);
	got.sa_flags = 0x5a5a5a5a;
	got.sa_handler = other;
	CHECK_EQ(sigaction(SIGUSR2, 0, &got), 0);
	CHECK(got.sa_handler == count);
	CHECK_EQ(got.sa_flags, flags);
	CHECK_EQ(got.sa_mask.__bits[0], mask);
	CHECK_EQ(got.sa_mask.__bits[1], 0x80000001UL);

	/* Replaced, with the old action read in the same call. */
	set.sa_handler = SIG_IGN;
	set.sa_flags = 0;
	sigemptyset(&set.sa_mask);
	CHECK_EQ(sigaction(SIGUSR2, &set, &old), 0);
	CHECK(old.sa_handler == count);
	CHECK_EQ(old.sa_flags, flags);
	CHECK_EQ(old.sa_mask.__bits[0], mask);
	CHECK_EQ(sigaction(SIGUSR2, 0, &got), 0);
	CHECK(got.sa_handler == SIG_IGN);
	CHECK_EQ(got.sa_mask.__bits[0], 0);
	CHECK_EQ(got.sa_mask.__bits[1], 0);

	/* A refused change leaves the old record as it was. */
	old.sa_flags = 0x5a5a5a5a;
	errno = 0;
	set.sa_handler = count;
	CHECK_FAILS(sigaction(SIGKILL, &set, &old), EINVAL);
	CHECK_EQ(old.sa_flags, 0x5a5a5a5a);

	set.sa_handler = SIG_DFL;
	sigaction(SIGUSR2, &set, 0);
}

int main(void)
{
	test_installers();
	test_sigaction_round_trip();
	return test_end();
}
