/* daemon, in a child: that child ends at once with status 0 and runs no
 * exit handlers; the grandchild leads a new session, gets 0 from daemon
 * (so the usual "if (daemon(0, 0) != 0) exit(1);" keeps it) and reports, through a pipe, its directory and where its
 * standard descriptors point, as the two flags say.  A caller whose
 * standard input was closed keeps /dev/null there. */
#include "harness.h"
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

struct report {
	int result, pid, session, in_root;
	int null_fd[3]; /* 1: the descriptor is /dev/null */
	int open_fd[3];
};

static int report_fd;

static void exit_handler(void)
{
	write(report_fd, "exit handler ran", 16);
}

static int is_null(int fd, const struct stat *null)
{
	struct stat st;
	return fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == null->st_rdev;
}

static const struct {
	int nochdir, noclose, close_stdin;
} cases[] = {
	{0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1},
};

static void run_case(size_t c)
{
	struct report r;
	struct stat null;
	int fds[2], status = -1;
	size_t got = 0;
	ssize_t n;
	char *where = "/tmp", label[24];
	pid_t pid;

	test_case(test_number(label, sizeof label, "case ", (long long)c));
	CHECK_EQ(stat("/dev/null", &null), 0);
	CHECK_EQ(pipe(fds), 0);
	pid = fork();
	if (pid == 0) {
		char cwd[16];
		int i, result, other[2];
		close(fds[0]);
		/* standard descriptors that are not /dev/null to begin with */
		if (pipe(other) < 0 || dup2(other[0], 0) < 0 || dup2(other[1], 1) < 0 || dup2(other[1], 2) < 0)
			_exit(4);
		report_fd = fds[1];
		atexit(exit_handler);
		chdir(where);
		if (cases[c].close_stdin)
			close(0);
		result = daemon(cases[c].nochdir, cases[c].noclose);
		if (result != 0)
			_exit(3);
		/* the grandchild */
		memset(&r, 0, sizeof r);
		r.result = result;
		r.pid = getpid();
		r.session = getsid(0);
		r.in_root = getcwd(cwd, sizeof cwd) && strcmp(cwd, "/") == 0;
		for (i = 0; i < 3; i++) {
			r.null_fd[i] = is_null(i, &null);
			r.open_fd[i] = fcntl(i, F_GETFD) >= 0;
		}
		write(fds[1], &r, sizeof r);
		_exit(0);
	}
	close(fds[1]);
	wait4(pid, &status, 0, 0);
	CHECK(EXITED_WITH(status, 0));
	while (got < sizeof r && (n = read(fds[0], (char *)&r + got, sizeof r - got)) > 0)
		got += (size_t)n;
	CHECK_EQ(got, sizeof r);
	CHECK_EQ(read(fds[0], &r, 1), 0); /* no exit handler wrote */
	close(fds[0]);
	if (got == sizeof r) {
		int i;
		CHECK(r.pid != pid && r.pid > 0);
		CHECK_EQ(r.result, 0);
		CHECK_EQ(r.session, r.pid);
		CHECK_EQ(r.in_root, !cases[c].nochdir);
		for (i = 0; i < 3; i++) {
			CHECK_EQ(r.null_fd[i], !cases[c].noclose);
			CHECK_EQ(r.open_fd[i], 1);
		}
	}
	test_case(0);
}

int main(void)
{
	size_t c;
	for (c = 0; c < sizeof cases / sizeof *cases; c++)
		run_case(c);
	return test_end();
}
