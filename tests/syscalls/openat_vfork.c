/* openat hands the kernel its flags as given (no O_LARGEFILE added), and
 * vfork's stub, which touches no stack, lets the child return through it
 * and _exit while the parent's frame stays intact. */
#include "harness.h"
#include <fcntl.h>

static int __attribute__((noinline)) vfork_and_wait(volatile int *canary)
{
	int status = -1;
	pid_t pid = vfork();
	if (pid == 0)
		_exit(42);
	wait4(pid, &status, 0, 0);
	CHECK_EQ(*canary, 0x5a5aa5a5);
	return status;
}

int main(void)
{
	volatile int canary = 0x5a5aa5a5;
	int fd, status;

	trace_mark("openat");
	fd = openat(AT_FDCWD, "/dev/null", O_RDONLY | O_CLOEXEC);
	trace_mark("openat-end");
	CHECK(fd >= 0);
	CHECK_EQ(fcntl(fd, F_GETFD), FD_CLOEXEC);
	close(fd);
	if (trace_available()) {
		const char *t = trace_between("openat", "openat-end");
		CHECK_TRACE(t, "openat(AT_FDCWD,\"/dev/null\",O_RDONLY|O_CLOEXEC)", 1);
		CHECK_TRACE(t, "LARGEFILE", 0);
	}

	status = vfork_and_wait(&canary);
	CHECK(EXITED_WITH(status, 42));
	CHECK_EQ(canary, 0x5a5aa5a5);
	return test_end();
}
