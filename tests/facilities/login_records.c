/* Login records in a file of the test's own: records put at the end, one
 * written over in place (by id, after getutxid or not), the searches by
 * id and by line going forward from the record last read, a file cut in
 * the middle of a record, the history appended to, and the utmp.h names
 * being the same functions.  (tests/facilities/utmp_glibc.sh compares the
 * files and reads with GNU libc's.) */
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <utmp.h>
#include <utmpx.h>

#include "harness.h"

static struct utmpx record(short type, pid_t pid, const char *id, const char *line)
{
	struct utmpx u;
	memset(&u, 0, sizeof u);
	u.ut_type = type;
	u.ut_pid = pid;
	memcpy(u.ut_id, id, strlen(id));
	memcpy(u.ut_line, line, strlen(line));
	return u;
}

static off_t size_of(const char *path)
{
	struct stat st;
	return stat(path, &st) == 0 ? st.st_size : -1;
}

int main(void)
{
	char path[64], history[64];
	struct utmpx u, *p;
	int fd;

	test_path(path, "utmp");
	test_path(history, "wtmp");
	CHECK_EQ(utmpxname(path), 0);
	/* no file: nothing to read, nothing written */
	CHECK(getutxent() == NULL);
	u = record(BOOT_TIME, 0, "", "~");
	CHECK(pututxline(&u) == NULL);
	CHECK_ERRNO(ENOENT);

	fd = open(path, O_WRONLY | O_CREAT, 0644);
	close(fd);
	endutxent();
	u = record(LOGIN_PROCESS, 10, "1", "tty1");
	p = pututxline(&u);
	CHECK(p != NULL && p != &u && p->ut_pid == 10);
	u = record(USER_PROCESS, 20, "2", "tty2");
	strcpy(u.ut_user, "alice");
	CHECK(pututxline(&u) != NULL);
	u = record(BOOT_TIME, 0, "", "~");
	CHECK(pututxline(&u) != NULL);
	CHECK_EQ(size_of(path), 3 * 384);

	/* the same id written over in place, the record last read or not */
	setutxent();
	u = record(DEAD_PROCESS, 20, "2", "tty2");
	CHECK(pututxline(&u) != NULL);
	CHECK_EQ(size_of(path), 3 * 384);
	setutxent();
	u = record(INIT_PROCESS, 0, "1", "");
	p = getutxid(&u);
	CHECK(p && p->ut_type == LOGIN_PROCESS && p->ut_pid == 10);
	u = record(USER_PROCESS, 11, "1", "tty1");
	CHECK(pututxline(&u) != NULL);
	CHECK_EQ(size_of(path), 3 * 384);

	setutxent();
	p = getutxent();
	CHECK(p && p->ut_type == USER_PROCESS && p->ut_pid == 11);
	p = getutxent();
	CHECK(p && p->ut_type == DEAD_PROCESS && p->ut_pid == 20 && p->ut_user[0] == 0);
	p = getutxent();
	CHECK(p && p->ut_type == BOOT_TIME);
	CHECK(getutxent() == NULL);

	/* searches go forward from the record last read */
	setutxent();
	u = record(USER_PROCESS, 0, "", "tty1");
	p = getutxline(&u);
	CHECK(p && p->ut_pid == 11);
	CHECK(getutxline(&u) == NULL);
	setutxent();
	u = record(USER_PROCESS, 0, "", "tty2"); /* a dead process is no login */
	CHECK(getutxline(&u) == NULL);
	setutxent();
	u = record(NEW_TIME, 0, "", "");
	CHECK(getutxid(&u) == NULL);
	u = record(BOOT_TIME, 0, "", "");
	setutxent();
	CHECK(getutxid(&u) != NULL);
	u = record(EMPTY, 0, "", "");
	CHECK(getutxid(&u) == NULL);
	CHECK_ERRNO(EINVAL);

	/* a file cut in a record: the part is not read, a new record is
	   written from the whole record on */
	endutxent();
	fd = open(path, O_WRONLY);
	CHECK_EQ(ftruncate(fd, 3 * 384 - 100), 0);
	close(fd);
	setutxent();
	CHECK(getutxent() && getutxent() && !getutxent());
	u = record(USER_PROCESS, 30, "3", "tty3");
	CHECK(pututxline(&u) != NULL);
	CHECK_EQ(size_of(path), 3 * 384);

	/* the history */
	updwtmpx(history, &u);
	CHECK_EQ(size_of(history), -1);
	fd = open(history, O_WRONLY | O_CREAT, 0644);
	close(fd);
	updwtmpx(history, &u);
	updwtmp(history, (const struct utmp *)&u);
	CHECK_EQ(size_of(history), 2 * 384);

	/* the older names */
	CHECK((void *)getutent == (void *)getutxent);
	CHECK((void *)pututline == (void *)pututxline);
	CHECK((void *)utmpname == (void *)utmpxname);
	CHECK_EQ(sizeof(struct utmp), 384);
	endutent();
	unlink(path);
	unlink(history);
	return test_end();
}
