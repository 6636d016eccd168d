/* The login shells of /etc/shells: on the system-test kernel from a file
 * the test writes (comments, blank lines, blanks around a path, a line
 * without a path, a last line without a newline), then with no file at
 * all (the two defaults); elsewhere from the machine's own file, which
 * tests/facilities/user_shells_glibc.sh reads beside GNU libc.  setusershell
 * starts the list again, endusershell frees it. */
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include "harness.h"

static const char fixture[] =
	"# /etc/shells: valid login shells\n"
	"/bin/sh\n"
	"\n"
	"   /bin/bash   # the usual one\n"
	"no path on this line\n"
	"\t/usr/bin/zsh\t\n"
	"#/bin/commented\n"
	"/bin/dash#right after\n"
	"/bin/last";

static void check_list(const char *const *want)
{
	int round;
	for (round = 0; round < 2; round++) {
		const char *const *w;
		char *s;
		for (w = want; *w; w++) {
			s = getusershell();
			CHECK(s != NULL);
			if (!s)
				return;
			CHECK_STR(s, *w);
		}
		CHECK(getusershell() == NULL);
		CHECK(getusershell() == NULL);
		setusershell();
	}
	endusershell();
}

int main(void)
{
	static const char *const from_fixture[] = {"/bin/sh", "/bin/bash", "/usr/bin/zsh",
						   "/bin/dash", "/bin/last", 0};
	static const char *const defaults[] = {"/bin/sh", "/bin/csh", 0};
	char *s;
	int fd;

	if (!in_system_vm()) {
		/* the machine's file: paths, and the same list twice */
		int n = 0, again = 0;
		while ((s = getusershell())) {
			CHECK(s[0] == '/' && !strpbrk(s, " \t#\n"));
			n++;
		}
		setusershell();
		while (getusershell())
			again++;
		CHECK_EQ(again, n);
		endusershell();
		return test_end();
	}
	if (access("/etc/shells", F_OK) == 0)
		return test_skip("/etc/shells exists on the system-test kernel");
	check_list(defaults);
	mkdir("/etc", 0755);
	fd = open("/etc/shells", O_WRONLY | O_CREAT | O_EXCL, 0644);
	CHECK(fd >= 0);
	CHECK_EQ(write(fd, fixture, sizeof fixture - 1), (ssize_t)sizeof fixture - 1);
	close(fd);
	check_list(from_fixture);
	unlink("/etc/shells");
	check_list(defaults);
	return test_end();
}
