/* The clock calls beside clock_gettime: clock_getres, clock_nanosleep
 * (relative, absolute, interrupted, with its error as the result and
 * errno untouched), adjtimex reading the clock's state; clock_settime and
 * an adjtimex that sets run on the system-test kernel only. */
#include <errno.h>
#include <signal.h>
#include <sys/timex.h>
#include <time.h>

#include "harness.h"

static long long ns(const struct timespec *t) { return t->tv_sec * 1000000000LL + t->tv_nsec; }

static void on_alarm(int sig) { (void)sig; }

int main(void)
{
	struct timespec res, before, after, wait = {0, 40000000}, left;
	struct sigaction action = {0};
	struct timex tx = {0};
	int state;

	CHECK_EQ(clock_getres(CLOCK_REALTIME, &res), 0);
	CHECK(res.tv_sec == 0 && res.tv_nsec > 0 && res.tv_nsec <= 10000000);
	CHECK_EQ(clock_getres(CLOCK_MONOTONIC, &res), 0);
	CHECK(res.tv_sec == 0 && res.tv_nsec > 0);
	CHECK_EQ(clock_getres(CLOCK_MONOTONIC, 0), 0);
	CHECK_FAILS(clock_getres(-5, &res), EINVAL);

	/* relative: at least the time asked */
	clock_gettime(CLOCK_MONOTONIC, &before);
	trace_mark("sleep");
	CHECK_EQ(clock_nanosleep(CLOCK_MONOTONIC, 0, &wait, &left), 0);
	trace_mark("sleep-end");
	clock_gettime(CLOCK_MONOTONIC, &after);
	CHECK(ns(&after) - ns(&before) >= 40000000);
	CHECK_TRACE(trace_between("sleep", "sleep-end"), "clock_nanosleep(", 1);

	/* absolute: until the time given; one past returns at once */
	clock_gettime(CLOCK_MONOTONIC, &before);
	wait = before;
	wait.tv_nsec += 30000000;
	if (wait.tv_nsec >= 1000000000) {
		wait.tv_sec++;
		wait.tv_nsec -= 1000000000;
	}
	CHECK_EQ(clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wait, 0), 0);
	clock_gettime(CLOCK_MONOTONIC, &after);
	CHECK(ns(&after) >= ns(&wait));
	CHECK_EQ(clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &before, 0), 0);

	/* errors are the result; errno stays */
	errno = 1234;
	wait.tv_sec = 0;
	wait.tv_nsec = 1000000000;
	CHECK_EQ(clock_nanosleep(CLOCK_MONOTONIC, 0, &wait, 0), EINVAL);
	wait.tv_nsec = 1000;
	CHECK_EQ(clock_nanosleep(100, 0, &wait, 0), EINVAL);
	CHECK_EQ(errno, 1234);

	/* interrupted: EINTR and the time left */
	action.sa_handler = on_alarm;
	sigaction(SIGALRM, &action, 0);
	alarm(1);
	wait.tv_sec = 5;
	wait.tv_nsec = 0;
	CHECK_EQ(clock_nanosleep(CLOCK_REALTIME, 0, &wait, &left), EINTR);
	CHECK(left.tv_sec >= 3 && left.tv_sec < 5);
	CHECK_EQ(errno, 1234);

	/* adjtimex with no mode reads the state */
	state = adjtimex(&tx);
	CHECK(state >= TIME_OK && state <= TIME_ERROR);
	CHECK(tx.tick >= 1000 && tx.tick <= 20000);
	CHECK(tx.time.tv_sec > 1600000000);
	CHECK(tx.time.tv_usec >= 0 && tx.time.tv_usec < 1000000);
	CHECK(tx.precision >= 0);
	CHECK_FAILS(adjtimex(0), EFAULT);

	if (in_system_vm()) {
		struct timespec now;
		struct timex set = {0};
		/* the clock set to the time it shows, then a second ahead */
		CHECK_EQ(clock_gettime(CLOCK_REALTIME, &now), 0);
		now.tv_sec += 1;
		CHECK_EQ(clock_settime(CLOCK_REALTIME, &now), 0);
		CHECK_EQ(clock_gettime(CLOCK_REALTIME, &after), 0);
		CHECK(after.tv_sec >= now.tv_sec && after.tv_sec <= now.tv_sec + 2);
		CHECK_FAILS(clock_settime(CLOCK_MONOTONIC, &now), EINVAL);
		now.tv_nsec = 1000000000;
		CHECK_FAILS(clock_settime(CLOCK_REALTIME, &now), EINVAL);
		/* the tick set to what it is */
		set.modes = ADJ_TICK;
		set.tick = tx.tick;
		CHECK(adjtimex(&set) >= 0);
		CHECK_EQ(set.tick, tx.tick);
		set.modes = ADJ_TICK;
		set.tick = 1;
		CHECK_FAILS(adjtimex(&set), EINVAL);
	}
	return test_end();
}
