/* settimeofday sets the clock that gettimeofday and time read back, and
 * the time zone that gettimeofday reports; out-of-range fields are
 * refused.  The clock is put back afterwards, moved on by the time the
 * test took.  The first time zone the kernel is given comes with a time:
 * given alone, the kernel takes it as the clock's own offset from UTC and
 * moves the clock by it. */
#include "system.h"
#include <sys/time.h>
#include <time.h>

#define SET_TO 2000000000L /* 2033-05-18 */

int main(void)
{
	struct timeval before, set = {SET_TO, 500000}, now, bad;
	struct timezone zone = {-60, 0}, zone_now = {0, 0}, utc = {0, 0};
	long seconds;

	TEST_REAL_KERNEL_ONLY();
	CHECK_EQ(gettimeofday(&before, 0), 0);
	CHECK_EQ(settimeofday(&set, &zone), 0);
	CHECK_EQ(gettimeofday(&now, &zone_now), 0);
	CHECK_EQ(zone_now.tz_minuteswest, -60);
	seconds = time(0);
	CHECK(now.tv_sec == SET_TO || now.tv_sec == SET_TO + 1);
	CHECK(now.tv_sec > SET_TO || now.tv_usec >= 500000);
	/* time reads the clock as of the last tick, so it may trail by one */
	CHECK(seconds >= now.tv_sec - 1 && seconds <= now.tv_sec + 1);

	bad = set;
	bad.tv_usec = 1000000;
	CHECK_FAILS(settimeofday(&bad, 0), EINVAL);
	bad.tv_usec = -1;
	CHECK_FAILS(settimeofday(&bad, 0), EINVAL);
	CHECK_FAILS(settimeofday((const struct timeval *)-1, 0), EFAULT);

	zone.tz_minuteswest = 16 * 60;
	CHECK_FAILS(settimeofday(0, &zone), EINVAL);
	CHECK_EQ(settimeofday(0, &utc), 0);
	CHECK_EQ(gettimeofday(0, &zone_now), 0);
	CHECK_EQ(zone_now.tz_minuteswest, 0);

	/* back to where the clock would be */
	CHECK_EQ(gettimeofday(&now, 0), 0);
	now.tv_sec = before.tv_sec + (now.tv_sec - SET_TO);
	now.tv_usec = before.tv_usec + (now.tv_usec - 500000);
	if (now.tv_usec < 0) {
		now.tv_usec += 1000000;
		now.tv_sec--;
	} else if (now.tv_usec >= 1000000) {
		now.tv_usec -= 1000000;
		now.tv_sec++;
	}
	CHECK_EQ(settimeofday(&now, 0), 0);
	return test_end();
}
