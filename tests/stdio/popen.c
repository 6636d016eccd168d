/* popen and pclose beyond what GNU libc shares (stdio_glibc.sh): the
 * caller's end is closed across exec, a later child does not hold an
 * earlier pipe open, pclose of a stream popen did not make is -1 with
 * ECHILD and closes nothing, and setvbuf changes nothing: a line still
 * reaches the descriptor before fputs returns. */
#include "harness.h"
#include <stdio.h>
#include <sys/wait.h>

int main(void)
{
	char buf[64];
	int status, p[2];
	FILE *r, *w, *f;

	if (access("/bin/sh", X_OK) != 0)
		return test_skip("no /bin/sh");
	r = popen("echo one", "r");
	CHECK(r != 0);
	CHECK_EQ(fcntl(fileno(r), F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
	CHECK(fgets(buf, sizeof buf, r) == buf);
	CHECK_STR(buf, "one\n");
	CHECK_EQ(pclose(r), 0);

	/* cat ends only when its input does: a second child that kept the
	   first pipe open would make pclose wait for ever. */
	w = popen("cat >/dev/null", "w");
	r = popen("sleep 0; echo two", "r");
	CHECK_EQ(fputs("x\n", w), 2);
	status = pclose(w);
	CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 0);
	CHECK(fgets(buf, sizeof buf, r) == buf);
	CHECK_STR(buf, "two\n");
	CHECK_EQ(pclose(r), 0);

	CHECK_EQ(pipe(p), 0);
	f = fdopen(p[1], "w");
	errno = 0;
	CHECK_FAILS(pclose(f), ECHILD);
	CHECK(fcntl(p[1], F_GETFD) >= 0);

	CHECK_EQ(setvbuf(f, buf, _IOFBF, sizeof buf), 0);
	trace_mark("buffered");
	CHECK_EQ(fputs("line\n", f), 5);
	trace_mark("buffered-end");
	if (trace_available())
		CHECK_TRACE(trace_between("buffered", "buffered-end"), "write(", 1);
	CHECK_EQ(read(p[0], buf, sizeof buf), 5);
	fclose(f);
	close(p[0]);
	errno = 0;
	CHECK(popen("true", "rw") == 0);
	CHECK_ERRNO(EINVAL);
	return test_end();
}
