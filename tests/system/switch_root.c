/* Switching the root file system the way an initramfs's /init hands over
 * to the real system.  Straight from the initramfs, pivot_root is refused:
 * the initramfs is the kernel's first mount and cannot be moved.  A mount
 * move onto / and a chroot work; from that new root, pivot_root works and
 * puts the previous root under the old directory, which a lazy unmount
 * then takes away.  It all happens in a child with a mount namespace of its
 * own, so that the test runner's root stays as it is. */
#include "system.h"
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <tinyrt.h>

#define NEW "/tmp/switch-root"

static void switch_root(void)
{
	static char buf[64];
	struct stat st;

	/* nothing done here may reach the runner's namespace */
	CHECK_EQ(mount("none", "/", 0, MS_REC | MS_PRIVATE, 0), 0);
	CHECK_EQ(mkdir(NEW, 0755), 0);
	CHECK_EQ(mount("tmpfs", NEW, "tmpfs", 0, "mode=0755"), 0);
	CHECK_EQ(mkdir(NEW "/old", 0755), 0);
	CHECK_EQ(mkdir(NEW "/next", 0755), 0);
	CHECK_EQ(write_file(NEW "/marker", "first new root\n"), 0);

	CHECK_FAILS(pivot_root(NEW, NEW "/old"), EINVAL);

	CHECK_EQ(chdir(NEW), 0);
	CHECK_EQ(mount(".", "/", 0, MS_MOVE, 0), 0);
	CHECK_EQ(chroot("."), 0);
	CHECK_EQ(chdir("/"), 0);
	CHECK_EQ(read_file("/marker", buf, sizeof buf), 15);
	CHECK_STR(buf, "first new root\n");
	CHECK_FAILS(stat("/init", &st), ENOENT); /* the initramfs is out of sight */

	CHECK_EQ(mount("tmpfs", "/next", "tmpfs", 0, "mode=0755"), 0);
	CHECK_EQ(mkdir("/next/old", 0755), 0);
	CHECK_EQ(write_file("/next/marker", "second new root\n"), 0);
	CHECK_EQ(pivot_root("/next", "/next/old"), 0);
	CHECK_EQ(chdir("/"), 0);
	CHECK_EQ(read_file("/marker", buf, sizeof buf), 16);
	CHECK_STR(buf, "second new root\n");
	CHECK_EQ(read_file("/old/marker", buf, sizeof buf), 15);
	CHECK_STR(buf, "first new root\n");
	CHECK_EQ(umount2("/old", MNT_DETACH), 0);
	CHECK_FAILS(stat("/old/marker", &st), ENOENT);
}

int main(void)
{
	int status = -1;
	pid_t pid;

	TEST_REAL_KERNEL_ONLY();
	pid = clone(CLONE_NEWNS | SIGCHLD, 0, 0, 0, 0);
	if (pid == 0) {
		switch_root();
		_exit(test_failures ? 1 : 0);
	}
	CHECK(pid > 0);
	CHECK_EQ(wait4(pid, &status, 0, 0), pid);
	CHECK(EXITED_WITH(status, 0));
	/* the runner's namespace kept its root and saw none of it */
	CHECK(file_has("/proc/mounts", " / "));
	CHECK(!file_has("/proc/mounts", NEW));
	CHECK_EQ(access("/init", F_OK), 0);
	return test_end();
}
