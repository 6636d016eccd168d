/* vm-spawn: the driver of the spawn rows, run inside the system-test VM by
 * bench/vm-spawn.  It starts each build of the hello-world program (tinyrt,
 * GNU libc static, GNU libc dynamic) with fork + execve + wait4, SPAWNS
 * times a round, timed with the VM's clock; then the same with execvp in
 * place of execve, through a PATH of three folders whose last one holds
 * the program.  Rounds alternate between the builds so that a slow stretch
 * of the host hits them alike, and the best round of each counts.  It
 * writes one line per build and way to /dev/ttyS1:
 *   bench spawn NAME MICROSECONDS-FOR-SPAWNS
 *   bench spawnp NAME MICROSECONDS-FOR-SPAWNS
 * or "... NAME failed" when a start did not end with status 0.
 * Built against tinyrt with the test harness's output helpers (write
 * alone), so that the driver is the same whichever build it starts; the
 * execvp is tinyrt's in every row. */
#include "harness.h"
#include <sys/time.h>
#include <unistd.h>

#define SPAWNS 200
#define ROUNDS 5
#define WARM_UP 10

static const char *const builds[][3] = {
	{"tinyrt", "/bench/hello-tinyrt", "hello-tinyrt"},
	{"static", "/bench/hello-static", "hello-static"},
	{"dynamic", "/bench/hello-dynamic", "hello-dynamic"},
};
#define BUILDS (sizeof builds / sizeof builds[0])
#define WAYS 2 /* execve of the path, execvp of the name */

/* Two folders that exist without the program, then the one with it. */
static char search_path[] = "PATH=/lib:/tests/bench:/bench";
static char *search_environment[] = {search_path, 0};

static long long now_us(void)
{
	struct timeval tv;
	gettimeofday(&tv, 0);
	return (long long)tv.tv_sec * 1000000 + tv.tv_usec;
}

static int spawn(const char *const build[3], int way)
{
	char *argv[2], *envp[1];
	int status = -1;
	pid_t pid;

	argv[0] = (char *)build[1];
	argv[1] = 0;
	envp[0] = 0;
	pid = fork();
	if (pid == 0) {
		if (way)
			execvp(build[2], argv);
		else
			execve(build[1], argv, envp);
		_exit(127);
	}
	if (pid < 0 || wait4(pid, &status, 0, 0) != pid)
		return 0;
	return EXITED_WITH(status, 0);
}

int main(void)
{
	static const char *const labels[WAYS] = {"bench spawn ", "bench spawnp "};
	long long best[WAYS][BUILDS];
	int ok[WAYS][BUILDS];
	int null_fd = openat(AT_FDCWD, "/dev/null", O_WRONLY, 0);
	int port = openat(AT_FDCWD, "/dev/ttyS1", O_WRONLY | O_NOCTTY, 0);
	unsigned b, r, i, w;

	/* the programs' greeting goes nowhere; the harness writes to fd 2 */
	if (null_fd < 0 || port < 0 || dup2(null_fd, 1) < 0 || dup2(port, 2) < 0)
		return 1;
	/* what execvp searches, and passes on: the execvp rows' programs get
	 * this one variable, the execve rows' none */
	environ = search_environment;
	for (w = 0; w < WAYS; w++) {
		for (b = 0; b < BUILDS; b++) {
			best[w][b] = -1;
			ok[w][b] = 1;
			for (i = 0; i < WARM_UP; i++)
				ok[w][b] &= spawn(builds[b], (int)w);
		}
	}
	for (r = 0; r < ROUNDS; r++) {
		for (w = 0; w < WAYS; w++) {
			for (b = 0; b < BUILDS; b++) {
				long long start = now_us(), took;
				for (i = 0; i < SPAWNS && ok[w][b]; i++)
					ok[w][b] &= spawn(builds[b], (int)w);
				took = now_us() - start;
				if (best[w][b] < 0 || took < best[w][b])
					best[w][b] = took;
			}
		}
	}
	for (w = 0; w < WAYS; w++) {
		for (b = 0; b < BUILDS; b++) {
			h_put(labels[w]);
			h_put(builds[b][0]);
			h_put(" ");
			if (ok[w][b])
				h_put_dec(best[w][b]);
			else
				h_put("failed");
			h_put("\n");
		}
	}
	for (w = 0; w < WAYS; w++)
		for (b = 0; b < BUILDS; b++)
			if (!ok[w][b])
				return 1;
	return 0;
}
