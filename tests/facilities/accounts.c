/* Account lookups: the superuser and its group, one constant record each,
 * with "x" in the password fields; every other id or name is absent. */
#include <errno.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include "harness.h"

static void write_record(void)
{
	getpwuid(0)->pw_name[0] = 'R'; /* read-only data: ends with SIGSEGV */
}

int main(void)
{
	struct passwd *pw = getpwuid(0);
	struct group *gr = getgrgid(0);
	static const unsigned absent_ids[] = {1, 1000, 65534, 0xffffffffu};
	static const char *const absent_names[] = {"Root", "roo", "rootx", "", "nobody", " root"};
	size_t i;

	CHECK(pw != NULL);
	CHECK(pw == getpwnam("root"));
	CHECK(pw == getpwuid(0));
	CHECK_STR(pw->pw_name, "root");
	CHECK_STR(pw->pw_passwd, "x");
	CHECK_EQ(pw->pw_uid, 0);
	CHECK_EQ(pw->pw_gid, 0);
	CHECK_STR(pw->pw_gecos, "root");
	CHECK_STR(pw->pw_dir, "/");
	CHECK_STR(pw->pw_shell, "/bin/sh");

	CHECK(gr != NULL);
	CHECK(gr == getgrnam("root"));
	CHECK_STR(gr->gr_name, "root");
	CHECK_STR(gr->gr_passwd, "x");
	CHECK_EQ(gr->gr_gid, 0);
	CHECK(gr->gr_mem != NULL && gr->gr_mem[0] == NULL);

	for (i = 0; i < sizeof absent_ids / sizeof absent_ids[0]; i++) {
		errno = 0;
		CHECK(getpwuid(absent_ids[i]) == NULL);
		CHECK_ERRNO(ENOENT);
		errno = 0;
		CHECK(getgrgid(absent_ids[i]) == NULL);
		CHECK_ERRNO(ENOENT);
	}
	for (i = 0; i < sizeof absent_names / sizeof absent_names[0]; i++) {
		errno = 0;
		CHECK(getpwnam(absent_names[i]) == NULL);
		CHECK_ERRNO(ENOENT);
		errno = 0;
		CHECK(getgrnam(absent_names[i]) == NULL);
		CHECK_ERRNO(ENOENT);
	}
	/* a found record leaves errno alone */
	errno = 77;
	CHECK(getpwnam("root") == pw);
	CHECK_ERRNO(77);

	CHECK(KILLED_BY(run_child(write_record), SIGSEGV));
	CHECK_STR(pw->pw_name, "root");
	return test_end();
}
