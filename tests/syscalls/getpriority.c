/* getpriority turns the kernel's 20 - nice back into the nice value.  A
 * child sets its own nice value (upwards, which needs no privilege, and
 * to -1 and -5 when it may), so the test's own stays as it was. */
#include "harness.h"
#include <errno.h>
#include <sys/resource.h>

static void nice_values(void)
{
	static const struct {
		int nice;
		const char *mark, *end_mark;
		const char *kernel_says; /* what the trace shows the kernel returning */
	} cases[] = {
		{5, "nice5", "nice5-end", "getpriority(0,0) = 15"},
		{19, "nice19", "nice19-end", "getpriority(0,0) = 1\n"},
		{-1, "nice-1", "nice-1-end", "getpriority(0,0) = 21"},
		{-5, "nice-5", "nice-5-end", "getpriority(0,0) = 25"},
	};
	unsigned int i;
	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		int got, saved_errno;
		if (setpriority(PRIO_PROCESS, 0, cases[i].nice) != 0) {
			/* Lowering it needs privilege. */
			CHECK(cases[i].nice < 0 && (errno == EACCES || errno == EPERM));
			continue;
		}
		trace_mark(cases[i].mark);
		errno = 0;
		got = getpriority(PRIO_PROCESS, 0);
		saved_errno = errno;
		trace_mark(cases[i].end_mark);
		CHECK_EQ(got, cases[i].nice);
		/* -1 is a nice value here, not a failure: errno stays 0. */
		CHECK_SAVED_ERRNO(saved_errno, 0);
		if (trace_available())
			CHECK_TRACE(trace_between(cases[i].mark, cases[i].end_mark), cases[i].kernel_says, 1);
	}

	/* A failure stays -1 with the kernel's error. */
	errno = 0;
	CHECK_FAILS(getpriority(PRIO_PROCESS, 0x7ffffff0), ESRCH);
}

int main(void)
{
	int status = run_child(nice_values);
	CHECK(EXITED_WITH(status, 0));
	return test_end();
}
