/* vm-spawn: the driver of the spawn row, run inside the system-test VM by
 * bench/vm-spawn.  It starts each build of the hello-world program (tinyrt,
 * GNU libc static, GNU libc dynamic) with fork + execve + wait4, SPAWNS
 * times a round, timed with the VM's clock; rounds alternate between the
 * builds so that a slow stretch of the host hits them alike, and the best
 * round of each counts.  It writes one line per build to /dev/ttyS1:
 *   bench spawn NAME MICROSECONDS-FOR-SPAWNS
 * or "bench spawn NAME failed" when a start did not end with status 0.
 * Built against tinyrt with the test harness's output helpers (write
 * alone), so that the driver is the same whichever build it starts. */
#include "harness.h"
#include <sys/time.h>

#define SPAWNS 200
#define ROUNDS 5
#define WARM_UP 10

static const char *const builds[][2] = {
	{"tinyrt", "/bench/hello-tinyrt"},
	{"static", "/bench/hello-static"},
	{"dynamic", "/bench/hello-dynamic"},
};
#define BUILDS (sizeof builds / sizeof builds[0])

static long long now_us(void)
{
	struct timeval tv;
	gettimeofday(&tv, 0);
	return (long long)tv.tv_sec * 1000000 + tv.tv_usec;
}

static int spawn(const char *path)
{
	char *argv[2], *envp[1];
	int status = -1;
	pid_t pid;

	argv[0] = (char *)path;
	argv[1] = 0;
	envp[0] = 0;
	pid = fork();
	if (pid == 0) {
		execve(path, argv, envp);
		_exit(127);
	}
	if (pid < 0 || wait4(pid, &status, 0, 0) != pid)
		return 0;
	return EXITED_WITH(status, 0);
}

int main(void)
{
	long long best[BUILDS];
	int ok[BUILDS];
	int null_fd = openat(AT_FDCWD, "/dev/null", O_WRONLY, 0);
	int port = openat(AT_FDCWD, "/dev/ttyS1", O_WRONLY | O_NOCTTY, 0);
	unsigned b, r, i;

	/* the programs' greeting goes nowhere; the harness writes to fd 2 */
	if (null_fd < 0 || port < 0 || dup2(null_fd, 1) < 0 || dup2(port, 2) < 0)
		return 1;
	for (b = 0; b < BUILDS; b++) {
		best[b] = -1;
		ok[b] = 1;
		for (i = 0; i < WARM_UP; i++)
			ok[b] &= spawn(builds[b][1]);
	}
	for (r = 0; r < ROUNDS; r++) {
		for (b = 0; b < BUILDS; b++) {
			long long start = now_us(), took;
			for (i = 0; i < SPAWNS && ok[b]; i++)
				ok[b] &= spawn(builds[b][1]);
			took = now_us() - start;
			if (best[b] < 0 || took < best[b])
				best[b] = took;
		}
	}
	for (b = 0; b < BUILDS; b++) {
		h_put("bench spawn ");
		h_put(builds[b][0]);
		h_put(" ");
		if (ok[b])
			h_put_dec(best[b]);
		else
			h_put("failed");
		h_put("\n");
	}
	return ok[0] && ok[1] && ok[2] ? 0 : 1;
}
