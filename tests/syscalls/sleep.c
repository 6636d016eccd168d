/* sleep and usleep.  sleep, interrupted by a handler installed without
 * SA_RESTART, returns the whole seconds left, also for more seconds than
 * the kernel's time record holds (which sleep as long as it can hold); usleep hands the kernel one
 * record split into seconds and nanoseconds and sleeps on through every
 * interruption, with that same record holding the time left. */
#include "harness.h"
#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <sys/time.h>
#include <time.h>
#include <tinyrt.h>

static volatile int alarms;

static void count_alarm(int sig)
{
	alarms++;
}

/* A SIGALRM after first_us, then one every every_us (0: only once). */
static void timer(long first_us, long every_us)
{
	struct itimerval t = {{0, every_us}, {0, first_us}};
	t.it_value.tv_sec = first_us / 1000000;
	t.it_value.tv_usec = first_us % 1000000;
	setitimer(ITIMER_REAL, &t, 0);
}

static long long now_us(void)
{
	struct timeval tv;
	gettimeofday(&tv, 0);
	return tv.tv_sec * 1000000LL + tv.tv_usec;
}

/* A timer never fires early, but a busy machine may deliver it late: the
 * checks are the order of events and the bounds that hold however late. */
static void test_sleep_interrupted(void)
{
	static const struct {
		unsigned int seconds;
		long interrupt_after_us;
		unsigned int most_left;
	} cases[] = {
		{3, 300000, 2}, /* at most 2.7 s left */
		{1, 600000, 0}, /* at most 0.4 s left: less than a second is 0 */
		/* the kernel is asked for INT_MAX seconds, the rest is left */
		{UINT_MAX, 100000, UINT_MAX - 1},
		{(unsigned int)INT_MAX + 1, 100000, INT_MAX},
	};
	unsigned int i;
	install_signal(SIGALRM, count_alarm, 0); /* no SA_RESTART */
	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		long long asked = cases[i].seconds * 1000000LL, start, slept;
		unsigned int left;
		alarms = 0;
		/* (The clock is read before the timer is set: read after, a
		 * busy machine's delay in between would count against the
		 * interruption's time.) */
		start = now_us();
		timer(cases[i].interrupt_after_us, 0);
		errno = 0;
		left = sleep(cases[i].seconds);
		slept = now_us() - start;
		/* Interrupted, and not before the timer: the signal came first,
		 * unless the whole sleep was over before it arrived. */
		CHECK(alarms == 1 || slept >= asked);
		CHECK(errno == EINTR || slept >= asked);
		CHECK(slept >= cases[i].interrupt_after_us);
		CHECK(left <= cases[i].most_left);
		/* What is left is at least what the time slept leaves. */
		if (slept < asked)
			CHECK(left >= (unsigned int)((asked - slept) / 1000000));
		timer(0, 0);
	}
	/* Nothing to interrupt: all the time slept. */
	CHECK_EQ(sleep(0), 0);
}

/* The handler reads usleep's record while usleep is between two sleeps:
 * the trace names its address as nanosleep's first argument, and the
 * kernel has just written the time left into it. */
static volatile unsigned long left_seen[2];
static volatile int left_found;

static unsigned long record_address(void)
{
	const char *t = trace_between("usleep", "no-such-mark");
	const char *p = h_find(t, "nanosleep(");
	unsigned long a = 0;
	if (!p)
		return 0;
	for (p += 10; *p >= '0' && *p <= '9'; p++)
		a = a * 10 + (unsigned long)(*p - '0');
	return a;
}

static void look_at_record(int sig)
{
	alarms++;
	/* The first interruption of a sleep (a late process may take its
	 * first signal before the first sleep). */
	if (!left_found) {
		volatile unsigned long *record = (volatile unsigned long *)record_address();
		if (record) {
			left_seen[0] = record[0];
			left_seen[1] = record[1];
			left_found = 1;
		}
	}
}

/* "nanosleep(A,A," for the record at address a. */
static void same_record_call(char *out, unsigned long a)
{
	int k;
	h_copy(out, "nanosleep(", 10);
	out += 10;
	for (k = 0; k < 2; k++) {
		out = h_put_decimal(out, a);
		*out++ = ',';
	}
	*out = 0;
}

static void test_usleep(void)
{
	long long start, slept;
	install_signal(SIGALRM, look_at_record, 0);
	alarms = 0;
	/* First interruption 10 ms in, then every 200 ms. */
	timer(10000, 200000);
	trace_mark("usleep");
	start = now_us();
	CHECK_EQ(usleep(1500000), 0);
	slept = now_us() - start;
	trace_mark("usleep-end");
	timer(0, 0);

	/* 1.5 s of sleep at a timer every 200 ms: interrupted at least once,
	 * however late the signals come, and never cut short. */
	CHECK(alarms >= 2);
	CHECK(slept >= 1490000);
	if (trace_available()) {
		const char *t = trace_between("usleep", "usleep-end");
		char same[40];
		int calls = trace_count(t, "nanosleep(");
		long long left_ns = left_seen[0] * 1000000000LL + left_seen[1];
		/* Asked for 1 s and 500,000,000 ns: at the first interruption,
		 * 10 ms in or later, less than that and more than nothing is
		 * left, in a record of seconds and nanoseconds. */
		CHECK(left_found);
		CHECK(left_seen[1] < 1000000000);
		CHECK(left_ns > 0 && left_ns < 1500000000LL);
		/* Called again after each interruption, every time with the
		 * one record as request and as the place for the time left. */
		CHECK(calls >= 2);
		CHECK(alarms >= calls - 1);
		same_record_call(same, record_address());
		CHECK_TRACE(t, same, calls);
		CHECK_TRACE(t, "errno=4", calls - 1);
	}
}

int main(void)
{
	test_sleep_interrupted();
	test_usleep();
	return test_end();
}
