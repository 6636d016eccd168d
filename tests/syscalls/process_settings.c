/* The calls on the process's own settings and the small system queries:
 * saved ids, resource limits of a process by id, the personality, the
 * scheduling policy and processors, the page size, configuration strings,
 * random bytes, FIFOs, syncfs, extended attributes. */
#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <string.h>
#include <sys/personality.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <sys/wait.h>
#include <unistd.h>

#include "harness.h"

static void saved_ids(void)
{
	uid_t r, e, s;
	gid_t gr, ge, gs;
	CHECK_EQ(getresuid(&r, &e, &s), 0);
	CHECK_EQ(r, getuid());
	CHECK_EQ(e, geteuid());
	CHECK_EQ(getresgid(&gr, &ge, &gs), 0);
	CHECK_EQ(gr, getgid());
	CHECK_EQ(ge, getegid());
	CHECK_FAILS(getresuid(0, 0, 0), EFAULT);
	/* -1 keeps an id as it is */
	trace_mark("setresgid");
	/* With all three ids left alone the call needs no privilege and changes nothing; the trace
	   shows that it still reaches the kernel, once. */
	CHECK_EQ(setresgid((gid_t)-1, (gid_t)-1, (gid_t)-1), 0);
	trace_mark("setresgid-end");
	CHECK_TRACE(trace_between("setresgid", "setresgid-end"), "setresgid(", 1);
}

/* As the superuser, in a child: three different group ids come back. */
static void set_saved_group(void)
{
	gid_t r, e, s;
	/* The exit status carries the outcome to main: 77 for no privilege, 1 for another failure, 2
	   for wrong ids read back. Three different values would expose ids returned in the wrong
	   order. */
	if (setresgid(5, 6, 7) != 0)
		_exit(errno == EPERM ? 77 : 1);
	if (getresgid(&r, &e, &s) != 0 || r != 5 || e != 6 || s != 7)
		_exit(2);
	_exit(0);
}

/* Meant for run_child, since the lowered limit stays with the process that sets it. Each exit
   status from 1 to 3 names the step that failed. */
static void lower_open_limit(void)
{
	struct rlimit want = {40, 0}, got;
	if (prlimit(0, RLIMIT_NOFILE, 0, &got) != 0)
		_exit(1);
	/* The hard limit is carried over from the first read: left at 0 it would be below the soft
	   limit of 40, which the kernel refuses. */
	want.rlim_max = got.rlim_max;
	/* prlimit puts the former limits in got, and getrlimit then overwrites them, so the final
	   comparison sees the new soft limit. */
	if (prlimit(0, RLIMIT_NOFILE, &want, &got) != 0 || getrlimit(RLIMIT_NOFILE, &got) != 0)
		_exit(2);
	_exit(got.rlim_cur == 40 ? 0 : 3);
}

static void limits(void)
{
	struct rlimit a, b;
	int status;
	CHECK_EQ(prlimit(0, RLIMIT_NOFILE, 0, &a), 0);
	CHECK_EQ(getrlimit(RLIMIT_NOFILE, &b), 0);
	CHECK_EQ(a.rlim_cur, b.rlim_cur);
	CHECK_EQ(a.rlim_max, b.rlim_max);
	/* Id 0 means the caller, so naming the process by its own id must give the same limits. */
	CHECK_EQ(prlimit(getpid(), RLIMIT_NOFILE, 0, &a), 0);
	CHECK_EQ(a.rlim_cur, b.rlim_cur);
	/* none is none in both widths */
	CHECK_EQ(prlimit(0, RLIMIT_AS, 0, &a), 0);
	CHECK_EQ(getrlimit(RLIMIT_AS, &b), 0);
	CHECK_EQ(a.rlim_max, b.rlim_max);
	CHECK_FAILS(prlimit(0, 1000, 0, &a), EINVAL);
	/* The id is far above what Linux hands out, so no process can have it. */
	CHECK_FAILS(prlimit(0x7ffffff0, RLIMIT_NOFILE, 0, &a), ESRCH);
	status = run_child(lower_open_limit);
	CHECK(EXITED_WITH(status, 0));
}

static void set_personality(void)
{
	if (personality(PER_LINUX | ADDR_NO_RANDOMIZE) < 0)
		_exit(1);
	/* 0xffffffff asks for the current value without setting one, so this reads back what the call
	   above stored. */
	_exit(personality(0xffffffff) == (PER_LINUX | ADDR_NO_RANDOMIZE) ? 0 : 2);
}

static void scheduling(void)
{
	/* Starts at 99 so that the 0 expected below can only come from sched_getparam writing it. */
	struct sched_param p = {99};
	cpu_set_t set;
	int status;
	CHECK_EQ(sched_get_priority_max(SCHED_FIFO), 99);
	CHECK_EQ(sched_get_priority_min(SCHED_FIFO), 1);
	CHECK_EQ(sched_get_priority_max(SCHED_RR), 99);
	CHECK_EQ(sched_get_priority_max(SCHED_OTHER), 0);
	CHECK_EQ(sched_get_priority_min(SCHED_OTHER), 0);
	CHECK_FAILS(sched_get_priority_max(77), EINVAL);
	CHECK_EQ(sched_getscheduler(0), SCHED_OTHER);
	CHECK_EQ(sched_getparam(0, &p), 0);
	CHECK_EQ(p.sched_priority, 0);
	CHECK_FAILS(sched_getparam(-1, &p), EINVAL);
	/* the set comes back whole: what the kernel did not fill is cleared */
	memset(&set, 0xff, sizeof set);
	CHECK_EQ(sched_getaffinity(0, sizeof set, &set), 0);
	/* Any bit left over from the 0xff fill would raise the count. Equality also needs the process
	   to be allowed on every online processor. */
	CHECK_EQ(CPU_COUNT(&set), sysconf(_SC_NPROCESSORS_ONLN));
	CHECK(CPU_ISSET(0, &set) || CPU_COUNT(&set) > 0);
	CHECK(!CPU_ISSET(CPU_SETSIZE - 1, &set));
	CHECK_FAILS(sched_getaffinity(0, 0, &set), EINVAL);
	/* Hands back the mask just read, so the process keeps its processors. */
	CHECK_EQ(sched_setaffinity(0, sizeof set, &set), 0);
	CPU_ZERO(&set);
	CHECK_EQ(CPU_COUNT(&set), 0);
	/* An empty mask leaves nowhere to run, so it is refused and the earlier mask stays in force. */
	CHECK_FAILS(sched_setaffinity(0, sizeof set, &set), EINVAL);
	CPU_SET(5, &set);
	CHECK(CPU_ISSET(5, &set) && !CPU_ISSET(4, &set));
	CPU_CLR(5, &set);
	CHECK(!CPU_ISSET(5, &set));
	/* the personality: asked without change, then changed in a child */
	CHECK_EQ(personality(0xffffffff) & PER_MASK, PER_LINUX);
	status = run_child(set_personality);
	CHECK(EXITED_WITH(status, 0));
}

static void small_queries(void)
{
	char buf[32];
	unsigned char random[257];
	CHECK_EQ(getpagesize(), sysconf(_SC_PAGESIZE));
	CHECK_EQ(getpagesize(), 4096);
	/* 13 characters of "/bin:/usr/bin" and the NUL make 14. */
	CHECK_EQ(confstr(_CS_PATH, 0, 0), 14);
	CHECK_EQ(confstr(_CS_PATH, buf, sizeof buf), 14);
	CHECK_STR(buf, "/bin:/usr/bin");
	/* Five bytes hold "/bin" and its NUL. The result is still the full 14, which is how a caller
	   learns that the string was cut. */
	CHECK_EQ(confstr(_CS_PATH, buf, 5), 14);
	CHECK_STR(buf, "/bin");
	errno = 0;
	CHECK_EQ(confstr(12345, buf, sizeof buf), 0);
	CHECK_ERRNO(EINVAL);
	/* 256 bytes is the most getentropy gives in one call; one more is an error, not a short fill. */
	CHECK_FAILS(getentropy(random, 257), EIO);
	memset(random, 0, sizeof random);
	trace_mark("entropy");
	CHECK_EQ(getentropy(random, 256), 0);
	trace_mark("entropy-end");
	CHECK_TRACE(trace_between("entropy", "entropy-end"), ",256,0)", 1);
	/* Two equal halves would mean that part of the buffer was left at zero or filled with a
	   repeat. */
	CHECK(memcmp(random, random + 128, 128) != 0);
	/* The array is one byte longer than the request, and that last byte must keep its zero. */
	CHECK_EQ(random[256], 0);
	CHECK_EQ(getentropy(random, 0), 0);
}

static void files(void)
{
	char path[64], file[64];
	struct stat st;
	/* Cleared so that the mode 0640 arrives unmasked, and put back once the FIFO checks are done. */
	mode_t mask = umask(0);
	char value[16];
	ssize_t n;
	int fd;

	test_path(path, "fifo");
	/* The stray S_IFREG must be dropped: or-ed with the FIFO type it would give 0110000, which is
	   no valid file type. */
	CHECK_EQ(mkfifo(path, 0640 | S_IFREG), 0);
	CHECK_EQ(stat(path, &st), 0);
	CHECK(S_ISFIFO(st.st_mode));
	CHECK_EQ(st.st_mode & 07777, 0640);
	CHECK_FAILS(mkfifo(path, 0600), EEXIST);
	CHECK_FAILS(mkfifo("/nonexistent-tinyrt/f", 0600), ENOENT);
	umask(mask);

	test_path(file, "attributes");
	fd = open(file, O_RDWR | O_CREAT, 0600);
	CHECK(fd >= 0);
	CHECK_EQ(syncfs(fd), 0);
	CHECK_FAILS(syncfs(-1), EBADF);

	/* extended attributes, where the file system keeps user ones */
	if (setxattr(file, "user.tinyrt", "one", 3, XATTR_CREATE) != 0) {
		CHECK(errno == ENOTSUP || errno == EOPNOTSUPP || errno == EPERM);
		test_left_out("no user extended attributes on the test folder's file system");
	} else {
		/* XATTR_CREATE refuses a name that exists, XATTR_REPLACE one that does not. */
		CHECK_FAILS(setxattr(file, "user.tinyrt", "two", 3, XATTR_CREATE), EEXIST);
		CHECK_FAILS(setxattr(file, "user.other", "two", 3, XATTR_REPLACE), ENODATA);
		CHECK_EQ(fsetxattr(fd, "user.second", "22", 2, 0), 0);
		/* A size of 0 asks only for the length of the value. */
		CHECK_EQ(getxattr(file, "user.tinyrt", 0, 0), 3);
		CHECK_EQ(getxattr(file, "user.tinyrt", value, sizeof value), 3);
		CHECK_MEM(value, "one", 3);
		/* Two bytes cannot hold the three of "one": the call fails and does not cut the value
		   short. */
		CHECK_FAILS(getxattr(file, "user.tinyrt", value, 2), ERANGE);
		CHECK_EQ(fgetxattr(fd, "user.second", value, sizeof value), 2);
		CHECK_EQ(lgetxattr(file, "user.second", value, sizeof value), 2);
		CHECK_MEM(value, "22", 2);
		n = listxattr(file, path, sizeof path);
		/* Each name is 11 characters and a NUL, so the two take 12 + 12 bytes. */
		CHECK_EQ(n, 24);
		CHECK_EQ(flistxattr(fd, path, sizeof path), n);
		CHECK_EQ(llistxattr(file, path, sizeof path), n);
		/* The names are separated by NULs, so memmem searches the whole list by length; its 12
		   includes the closing NUL. */
		CHECK(h_find(path, "user.tinyrt") && memmem(path, (size_t)n, "user.second", 12));
		CHECK_EQ(removexattr(file, "user.tinyrt"), 0);
		CHECK_FAILS(getxattr(file, "user.tinyrt", value, sizeof value), ENODATA);
		CHECK_EQ(fremovexattr(fd, "user.second"), 0);
		CHECK_FAILS(lremovexattr(file, "user.second"), ENODATA);
		CHECK_EQ(listxattr(file, path, sizeof path), 0);
		CHECK_EQ(lsetxattr(file, "user.third", "3", 1, 0), 0);
	}
	CHECK_FAILS(getxattr("/nonexistent-tinyrt", "user.x", value, sizeof value), ENOENT);
	close(fd);
	unlink(file);
	/* The list calls above use path as their buffer, so the FIFO's name is built again before it
	   is removed. */
	test_path(path, "fifo");
	unlink(path);
}

static void child_exits(void) { _exit(0); }

/* Calls that change the machine: process accounting into a file, and a
 * real-time policy set and taken back, on the system-test kernel only. */
static void machine_settings(void)
{
	struct sched_param p = {10}, got;
	char path[64];
	struct stat st;
	int status;

	test_path(path, "accounting");
	/* acct wants a file that already exists, so an empty one is made first. */
	close(open(path, O_WRONLY | O_CREAT, 0600));
	if (acct(path) != 0) {
		CHECK_ERRNO(ENOSYS);
		test_left_out("no process accounting in the system-test kernel");
	} else {
		/* The kernel writes a record when a process ends, so one child that exits is enough to
		   make the file grow. */
		status = run_child(child_exits);
		CHECK(EXITED_WITH(status, 0));
		/* Null turns accounting off, so the kernel has let go of the file before it is measured
		   and unlinked. */
		CHECK_EQ(acct(0), 0);
		CHECK_EQ(stat(path, &st), 0);
		CHECK(st.st_size > 0);
	}
	unlink(path);
	CHECK_FAILS(acct("/nonexistent-tinyrt/file"), ENOENT);

	CHECK_EQ(sched_setscheduler(0, SCHED_FIFO, &p), 0);
	CHECK_EQ(sched_getscheduler(0), SCHED_FIFO);
	p.sched_priority = 20;
	CHECK_EQ(sched_setparam(0, &p), 0);
	CHECK_EQ(sched_getparam(0, &got), 0);
	CHECK_EQ(got.sched_priority, 20);
	/* One above the highest real-time priority, 99. */
	p.sched_priority = 100;
	CHECK_FAILS(sched_setparam(0, &p), EINVAL);
	/* SCHED_OTHER accepts no priority but 0, so it is reset before the ordinary policy is
	   restored. */
	p.sched_priority = 0;
	CHECK_EQ(sched_setscheduler(0, SCHED_OTHER, &p), 0);
	CHECK_EQ(sched_getscheduler(0), SCHED_OTHER);
}

int main(void)
{
	int status;
	saved_ids();
	status = run_child(set_saved_group);
	/* 77 means the child lacked the privilege to change its groups, which is not counted as a
	   failure. */
	if (!EXITED_WITH(status, 77))
		CHECK(EXITED_WITH(status, 0));
	limits();
	scheduling();
	small_queries();
	files();
	if (in_system_vm())
		machine_settings();
	return test_end();
}
