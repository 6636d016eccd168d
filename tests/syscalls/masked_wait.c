/* ppoll and pselect: the signal set reaches the kernel with its size (a
 * signal pending behind the caller's mask is let in for the wait alone),
 * and the caller's time-out record is left as it was, though the kernel
 * writes the time left into the record it is handed. */
#include "harness.h"
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <sys/select.h>
#include <tinyrt.h>

static volatile int handled;

static void count(int sig)
{
	handled++;
}

static int wait_ppoll(int fd, const struct timespec *timeout, const sigset_t *mask)
{
	struct pollfd p = {fd, POLLIN, 0};
	return ppoll(&p, 1, timeout, mask);
}

static int wait_pselect(int fd, const struct timespec *timeout, const sigset_t *mask)
{
	fd_set r;
	FD_ZERO(&r);
	FD_SET(fd, &r);
	return pselect(fd + 1, &r, 0, 0, timeout, mask);
}

static const struct {
	const char *name;
	int (*wait)(int, const struct timespec *, const sigset_t *);
} waits[] = {{"ppoll", wait_ppoll}, {"pselect", wait_pselect}};

int main(void)
{
	sigset_t usr1, empty, now;
	int fds[2];
	unsigned int i;

	install_signal(SIGUSR1, count, 0);
	sigemptyset(&empty);
	sigemptyset(&usr1);
	sigaddset(&usr1, SIGUSR1);
	CHECK_EQ(pipe(fds), 0);

	for (i = 0; i < sizeof waits / sizeof waits[0]; i++) {
		struct timespec t = {0, 30000000};
		const struct timespec long_wait = {5, 0};

		test_case(waits[i].name);
		/* Nothing to read: a time-out, and the record unchanged. */
		CHECK_EQ(waits[i].wait(fds[0], &t, &empty), 0);
		CHECK_EQ(t.tv_sec, 0);
		CHECK_EQ(t.tv_nsec, 30000000);
		CHECK_EQ(waits[i].wait(fds[0], &t, 0), 0);
		CHECK_EQ(t.tv_nsec, 30000000);

		/* SIGUSR1 pending behind the caller's mask: the empty set lets
		 * it in at once, and the caller's mask is back afterwards. */
		handled = 0;
		sigprocmask(SIG_BLOCK, &usr1, 0);
		raise(SIGUSR1);
		CHECK_FAILS(waits[i].wait(fds[0], &long_wait, &empty), EINTR);
		CHECK_EQ(handled, 1);
		sigemptyset(&now);
		sigprocmask(SIG_BLOCK, 0, &now);
		CHECK_EQ(sigismember(&now, SIGUSR1), 1);
		sigprocmask(SIG_UNBLOCK, &usr1, 0);

		/* Something to read, no time-out at all. */
		write(fds[1], "x", 1);
		CHECK_EQ(waits[i].wait(fds[0], 0, 0), 1);
		{
			char c;
			read(fds[0], &c, 1);
		}
	}
	test_case(0);
	return test_end();
}
