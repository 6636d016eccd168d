/* Signal sets carry all 64 signals.  sigprocmask blocks a real-time
 * signal (one of the set's second word), sigpending reports it and it
 * arrives once let through; every set handed back is written whole, over
 * a record full of other bits; sigaction's mask blocks real-time signals
 * while the handler runs; sigsuspend waits with the whole set it is
 * given; siglongjmp puts the whole saved set back.  The trace shows the
 * kernel's calls that take the 8-byte set, never the one-word ones. */
#include "harness.h"
#include <errno.h>
#include <setjmp.h>
#include <signal.h>

static volatile int hits[NSIG];
static volatile int rt_blocked_in_handler = -1;

static void count(int sig)
{
	hits[sig]++;
}

static void look_at_mask(int sig)
{
	sigset_t now;
	hits[sig]++;
	sigprocmask(SIG_BLOCK, 0, &now);
	rt_blocked_in_handler = sigismember(&now, SIGRTMIN + 2);
}

static void catch_with(int sig, void (*handler)(int), int masked)
{
	struct sigaction a;
	sigemptyset(&a.sa_mask);
	if (masked >= 0)
		sigaddset(&a.sa_mask, masked);
	a.sa_handler = handler;
	a.sa_flags = 0;
	a.sa_restorer = 0;
	CHECK_EQ(sigaction(sig, &a, 0), 0);
}

static sigset_t only(int sig)
{
	sigset_t s;
	sigemptyset(&s);
	if (sig)
		sigaddset(&s, sig);
	return s;
}

static sigset_t full_of_bits(void)
{
	sigset_t s;
	s.__bits[0] = s.__bits[1] = 0xa5a5a5a5UL;
	return s;
}

#define CHECK_SET(got, want) \
	do { \
		sigset_t want_ = (want); \
		CHECK_EQ((got).__bits[0], want_.__bits[0]); \
		CHECK_EQ((got).__bits[1], want_.__bits[1]); \
	} while (0)

static void blocked_pending_delivered(void)
{
	/* qemu-user cannot deliver the top two signals (it keeps them for
	 * itself); the real kernel takes SIGRTMAX as well. */
	const int sigs[] = {SIGRTMIN + 1, SIGRTMIN + 16, under_qemu_user() ? SIGUSR2 : SIGRTMAX};
	unsigned i;

	for (i = 0; i < sizeof sigs / sizeof sigs[0]; i++) {
		int sig = sigs[i];
		sigset_t set = only(sig), old = full_of_bits(), pending = full_of_bits(), now = full_of_bits();
		catch_with(sig, count, -1);
		CHECK_EQ(sigprocmask(SIG_BLOCK, &set, &old), 0);
		CHECK_SET(old, only(0));
		CHECK_EQ(kill(getpid(), sig), 0);
		CHECK_EQ(hits[sig], 0);
		CHECK_EQ(sigpending(&pending), 0);
		CHECK_SET(pending, only(sig));
		CHECK_EQ(sigprocmask(SIG_SETMASK, 0, &now), 0);
		CHECK_SET(now, only(sig));
		CHECK_EQ(sigprocmask(SIG_UNBLOCK, &set, 0), 0);
		CHECK_EQ(hits[sig], 1);
		pending = full_of_bits();
		CHECK_EQ(sigpending(&pending), 0);
		CHECK_SET(pending, only(0));
	}
}

static void handler_mask(void)
{
	struct sigaction got;
	catch_with(SIGUSR1, look_at_mask, SIGRTMIN + 2);
	got.sa_mask = full_of_bits();
	CHECK_EQ(sigaction(SIGUSR1, 0, &got), 0);
	CHECK_SET(got.sa_mask, only(SIGRTMIN + 2));
	raise(SIGUSR1);
	CHECK_EQ(hits[SIGUSR1], 1);
	CHECK_EQ(rt_blocked_in_handler, 1);
}

/* SIGUSR1 and a real-time signal pending, both blocked: waiting with only
 * the real-time one blocked lets SIGUSR1 in and keeps the other pending;
 * the mask from before comes back when the wait ends. */
static void suspended(void)
{
	sigset_t both = only(SIGUSR1), wait_mask = only(SIGRTMIN + 1), now, pending;
	sigaddset(&both, SIGRTMIN + 1);
	hits[SIGUSR1] = hits[SIGRTMIN + 1] = 0;
	catch_with(SIGUSR1, count, -1);
	catch_with(SIGRTMIN + 1, count, -1);
	sigprocmask(SIG_BLOCK, &both, 0);
	kill(getpid(), SIGUSR1);
	kill(getpid(), SIGRTMIN + 1);
	errno = 0;
	trace_mark("suspend");
	CHECK_FAILS(sigsuspend(&wait_mask), EINTR);
	trace_mark("suspend-end");
	CHECK_EQ(hits[SIGUSR1], 1);
	CHECK_EQ(hits[SIGRTMIN + 1], 0);
	sigprocmask(SIG_BLOCK, 0, &now);
	CHECK_SET(now, both);
	sigpending(&pending);
	CHECK_SET(pending, only(SIGRTMIN + 1));
	sigprocmask(SIG_UNBLOCK, &both, 0);
	CHECK_EQ(hits[SIGRTMIN + 1], 1);
	if (trace_available())
		CHECK_TRACE(trace_between("suspend", "suspend-end"), " rt_sigsuspend(", 1);
}

static sigjmp_buf env;

static void jump_restores_whole_mask(void)
{
	volatile int jumps = 0;
	sigset_t saved = only(SIGRTMIN + 1), later = only(SIGRTMIN + 16), now;
	sigprocmask(SIG_SETMASK, &saved, 0);
	if (sigsetjmp(env, 1) == 0) {
		jumps++;
		sigprocmask(SIG_SETMASK, &later, 0);
		siglongjmp(env, 1);
	}
	CHECK_EQ(jumps, 1);
	now = full_of_bits();
	sigprocmask(SIG_SETMASK, 0, &now);
	CHECK_SET(now, saved);
	sigprocmask(SIG_SETMASK, &later, 0);
	sigprocmask(SIG_UNBLOCK, &later, 0);
}

int main(void)
{
	trace_mark("sets");
	blocked_pending_delivered();
	handler_mask();
	suspended();
	jump_restores_whole_mask();
	trace_mark("sets-end");
	if (trace_available()) {
		const char *t = trace_between("sets", "sets-end");
		CHECK_TRACE(t, " sigprocmask(", 0);
		CHECK_TRACE(t, " sigpending(", 0);
		CHECK_TRACE(t, " sigaction(", 0);
		CHECK_TRACE(t, " sigsuspend(", 0);
	}
	return test_end();
}
