/* sysconf and pathconf against what the kernel itself reports: the page
 * size, the resource limits (also after the process lowers its own), the
 * file system's longest name; unknown names and missing files fail. */
#include "harness.h"
#include <errno.h>
#include <limits.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <tinyrt.h>

static unsigned long long soft(int resource)
{
	unsigned long long limit[2] = {0, 0};
	syscall(SYS_prlimit64, 0L, (long)resource, 0L, (long)limit);
	return limit[0];
}

static void lowered_limits(void)
{
	unsigned long long open_files[2] = {77, soft(7)};
	unsigned long long stack[2] = {16ULL << 20, ~0ULL};
	CHECK_EQ(syscall(SYS_prlimit64, 0L, 7L, (long)open_files, 0L), 0);
	CHECK_EQ(sysconf(_SC_OPEN_MAX), 77);
	CHECK_EQ(sysconf(_SC_STREAM_MAX), 77);
	/* a quarter of the stack, and never less than ARG_MAX */
	stack[1] = soft(3) > stack[0] ? soft(3) : stack[0];
	/* (qemu-user keeps the stack limit to itself) */
	if (syscall(SYS_prlimit64, 0L, 3L, (long)stack, 0L) == 0 && soft(3) == stack[0])
		CHECK_EQ(sysconf(_SC_ARG_MAX), 4L << 20);
	stack[0] = 64 << 10;
	if (syscall(SYS_prlimit64, 0L, 3L, (long)stack, 0L) == 0 && soft(3) == stack[0])
		CHECK_EQ(sysconf(_SC_ARG_MAX), ARG_MAX);
}

int main(void)
{
	struct statfs fs;
	long v;

	CHECK_EQ(sysconf(_SC_PAGESIZE), (long)rt_page_size);
	CHECK_EQ(sysconf(_SC_PAGE_SIZE), (long)rt_page_size);
	CHECK_EQ(sysconf(_SC_CLK_TCK), 100);
	CHECK_EQ(sysconf(_SC_OPEN_MAX), (long)soft(7));
	CHECK_EQ(sysconf(_SC_NGROUPS_MAX), NGROUPS_MAX);
	CHECK_EQ(sysconf(_SC_HOST_NAME_MAX), HOST_NAME_MAX);
	CHECK_EQ(sysconf(_SC_VERSION), 200809L);
	CHECK(sysconf(_SC_ARG_MAX) >= ARG_MAX);
	CHECK(sysconf(_SC_NPROCESSORS_ONLN) >= 1);
	CHECK(sysconf(_SC_PHYS_PAGES) > 0);
	v = sysconf(_SC_AVPHYS_PAGES);
	CHECK(v > 0);
	/* qemu-user cuts a large host's memory counts to 32 bits, each on its
	   own, so only a real kernel's free and total compare. */
	if (!under_qemu_user())
		CHECK(v <= sysconf(_SC_PHYS_PAGES));
	CHECK(EXITED_WITH(run_child(lowered_limits), 0));

	/* no threads: an option not offered leaves errno alone */
	errno = 0;
	CHECK_EQ(sysconf(_SC_THREADS), -1);
	CHECK_ERRNO(0);
	CHECK_FAILS(sysconf(-1), EINVAL);
	errno = 0;
	CHECK_FAILS(sysconf(9999), EINVAL);

	CHECK_EQ(statfs("/", &fs), 0);
	CHECK_EQ(pathconf("/", _PC_NAME_MAX), (long)fs.f_namelen);
	CHECK_EQ(fpathconf(0, _PC_PATH_MAX), PATH_MAX);
	CHECK_EQ(pathconf("/", _PC_PATH_MAX), PATH_MAX);
	CHECK_EQ(pathconf("/", _PC_PIPE_BUF), PIPE_BUF);
	CHECK_EQ(pathconf("/", _PC_NO_TRUNC), 1);
	errno = 0;
	CHECK_FAILS(pathconf("/nonexistent-tinyrt", _PC_PATH_MAX), ENOENT);
	CHECK_FAILS(fpathconf(-1, _PC_NAME_MAX), EBADF);
	CHECK_FAILS(pathconf("/", 999), EINVAL);
	return test_end();
}
