/* getrlimit and setrlimit: a limit of none reads as RLIM_INFINITY (the
 * kernel's older call clamped it), a lowered limit holds (a child that
 * may have 8 descriptors gets EMFILE for the ninth), a limit can be read
 * back as set, and a resource that does not exist is refused. */
#include "harness.h"
#include <errno.h>
#include <sys/resource.h>

static void few_descriptors(void)
{
	struct rlimit r, got;
	int i, fd = -1;
	CHECK_EQ(getrlimit(RLIMIT_NOFILE, &r), 0);
	r.rlim_cur = 8;
	CHECK_EQ(setrlimit(RLIMIT_NOFILE, &r), 0);
	CHECK_EQ(getrlimit(RLIMIT_NOFILE, &got), 0);
	CHECK_EQ(got.rlim_cur, 8);
	CHECK_EQ(got.rlim_max, r.rlim_max);
	for (i = 3; i < 8; i++)
		if (fcntl(i, F_GETFD) < 0)
			CHECK_EQ(dup(0), i);
	errno = 0;
	fd = dup(0);
	CHECK_EQ(fd, -1);
	CHECK_ERRNO(EMFILE);
}

int main(void)
{
	struct rlimit r;
	int status;

	/* The hard limit of CPU time is none on every machine here. */
	r.rlim_cur = r.rlim_max = 5;
	CHECK_EQ(getrlimit(RLIMIT_CPU, &r), 0);
	CHECK(r.rlim_max == RLIM_INFINITY);

	status = run_child(few_descriptors);
	CHECK(EXITED_WITH(status, 0));

	errno = 0;
	CHECK_FAILS(getrlimit(RLIMIT_NLIMITS, &r), EINVAL);
	errno = 0;
	CHECK_FAILS(setrlimit(-1, &r), EINVAL);
	return test_end();
}
