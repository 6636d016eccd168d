/* getrandom fills what it is asked for with bytes that differ from call
 * to call; unshare takes its flags to the kernel; killpg signals a whole
 * group through kill of the negated id and refuses a negative group. */
#include "harness.h"
#include <errno.h>
#include <sched.h>
#include <signal.h>
#include <sys/random.h>

static void unshare_files(void)
{
	CHECK_EQ(unshare(CLONE_FILES), 0);
	CHECK_EQ(write(1, "", 0), 0); /* descriptors still work */
}

static void group_member(void)
{
	setpgid(0, 0);
	for (;;)
		pause();
}

int main(void)
{
	unsigned char a[64], b[64];
	int i, zeros = 0, same = 0, status;
	pid_t child;

	CHECK_EQ(getrandom(a, sizeof a, 0), sizeof a);
	CHECK_EQ(getrandom(b, sizeof b, GRND_NONBLOCK), sizeof b);
	for (i = 0; i < 64; i++) {
		zeros += a[i] == 0;
		same += a[i] == b[i];
	}
	CHECK(zeros < 8 && same < 8);
	CHECK_EQ(getrandom(a, 0, 0), 0);
	CHECK_FAILS(getrandom(a, 16, 0x80), EINVAL);

	CHECK_EQ(unshare(0), 0);
	CHECK(EXITED_WITH(run_child(unshare_files), 0));
	CHECK_FAILS(unshare(-1), EINVAL);

	child = fork();
	if (child == 0)
		group_member();
	setpgid(child, child); /* whichever of the two runs first */
	CHECK_EQ(killpg(child, SIGTERM), 0);
	CHECK_EQ(wait4(child, &status, 0, 0), child);
	CHECK(KILLED_BY(status, SIGTERM));
	errno = 0;
	CHECK_FAILS(killpg(-5, 0), EINVAL);
	if (trace_available()) {
		trace_mark("kpg");
		killpg(12345678, 0);
		trace_mark("kpg-end");
		CHECK_TRACE(trace_between("kpg", "kpg-end"), "kill(-12345678,0)", 1);
	}
	return test_end();
}
