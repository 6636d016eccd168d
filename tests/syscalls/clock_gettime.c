/* clock_gettime: the real-time clock agrees with time() and
 * gettimeofday(), the monotonic clock does not go back and moves across a
 * sleep, the nanoseconds are below a second, and a clock that does not
 * exist is refused. */
#include "harness.h"
#include <errno.h>
#include <sys/time.h>
#include <time.h>

int main(void)
{
	struct timespec real, a, b, pause_ = {0, 20000000};
	struct timeval tv;
	time_t before = time(0);
	const clockid_t clocks[] = {CLOCK_REALTIME, CLOCK_MONOTONIC, CLOCK_PROCESS_CPUTIME_ID,
				    CLOCK_MONOTONIC_RAW, CLOCK_BOOTTIME};
	size_t i;

	CHECK_EQ(clock_gettime(CLOCK_REALTIME, &real), 0);
	gettimeofday(&tv, 0);
	/* time() reads the kernel's coarse clock, which may be a tick behind
	   the real-time clock, so across a second's edge it can read one less. */
	CHECK(real.tv_sec >= before && real.tv_sec <= time(0) + 1);
	CHECK(real.tv_sec < tv.tv_sec || (real.tv_sec == tv.tv_sec && real.tv_nsec / 1000 <= tv.tv_usec));

	for (i = 0; i < sizeof clocks / sizeof clocks[0]; i++) {
		a.tv_nsec = -1;
		CHECK_EQ(clock_gettime(clocks[i], &a), 0);
		CHECK(a.tv_nsec >= 0 && a.tv_nsec < 1000000000);
	}

	CHECK_EQ(clock_gettime(CLOCK_MONOTONIC, &a), 0);
	nanosleep(&pause_, 0);
	CHECK_EQ(clock_gettime(CLOCK_MONOTONIC, &b), 0);
	CHECK((b.tv_sec - a.tv_sec) * 1000000000LL + (b.tv_nsec - a.tv_nsec) >= 20000000);

	errno = 0;
	CHECK_FAILS(clock_gettime(-1, &a), EINVAL);
	return test_end();
}
