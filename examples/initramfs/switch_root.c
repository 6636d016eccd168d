/*
 * switch_root NEWROOT INIT [ARG...]: run as process 1 from an initramfs,
 * make NEWROOT (a file system mounted there) the root and become its INIT.
 *
 * The mounts of /dev, /proc, /sys and /run move under NEWROOT; then
 * everything of the initramfs is deleted, so that its memory goes back,
 * but only what lives on the device of / itself: the new root and any
 * other file system mounted below / are never entered, and the delete
 * keeps its place on the heap, not the stack, however deep the tree
 * (empty_tree.h).  NEWROOT is then moved onto /, the process changes root
 * into it and executes INIT.
 *
 * Nothing is deleted unless / is a memory file system (an initramfs is
 * ramfs or tmpfs), NEWROOT is a mount point and INIT is there to run: the
 * checks come before anything changes.  When the switch fails as process
 * 1, /bin/rescue runs in its place rather than letting the kernel panic.
 */
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "empty_tree.h"
#include "tool.h"

#define RAMFS_MAGIC 0x858458f6
#define TMPFS_MAGIC 0x01021994

static const char *const moved[] = { "/dev", "/proc", "/sys", "/run" };

static char reason[512];

/* Process 1 must not exit: it hands over to the rescue program, first the
 * initramfs's, then the new root's. */
static void give_up(const char *newroot)
{
	char path[4096];
	char *args[3];
	fprintf(stderr, "%s: %s\n", tool_name, reason);
	if (getpid() != 1)
		exit(1);
	args[0] = "rescue";
	args[1] = reason;
	args[2] = NULL;
	execv("/bin/rescue", args);
	snprintf(path, sizeof path, "%s/bin/rescue", newroot);
	execv(path, args);
	fprintf(stderr, "%s: no rescue program: %s\n", tool_name, strerror(errno));
	exit(1);
}

static void fail(const char *newroot, const char *what, int error)
{
	snprintf(reason, sizeof reason, "%s: %s", what, strerror(error));
	give_up(newroot);
}

int main(int argc, char **argv)
{
	const char *newroot, *init;
	char path[4096];
	struct stat root_st, new_st;
	struct statfs fs;
	size_t i;
	tool_start(argv, "switch_root");
	if (argc < 3 || argv[1][0] == '-')
		usage("NEWROOT INIT [ARG...]");
	/* Moving mounts and deleting files is for the first process alone. */
	if (getpid() != 1) {
		fprintf(stderr, "%s: must be run as process 1\n", tool_name);
		return 1;
	}
	newroot = argv[1];
	init = argv[2];

	if (stat("/", &root_st) != 0)
		fail(newroot, "/", errno);
	if (stat(newroot, &new_st) != 0)
		fail(newroot, newroot, errno);
	if (new_st.st_dev == root_st.st_dev) {
		snprintf(reason, sizeof reason, "%s: not a mount point", newroot);
		give_up(newroot);
	}
	snprintf(path, sizeof path, "%s/%s", newroot, init);
	if (access(path, X_OK) != 0)
		fail(newroot, path, errno);
	if (statfs("/", &fs) != 0)
		fail(newroot, "/", errno);

	for (i = 0; i < sizeof moved / sizeof moved[0]; i++) {
		snprintf(path, sizeof path, "%s%s", newroot, moved[i]);
		if (mount(moved[i], path, NULL, MS_MOVE, NULL) != 0)
			umount2(moved[i], MNT_DETACH);
	}
	if ((unsigned long)fs.f_type == RAMFS_MAGIC || (unsigned long)fs.f_type == TMPFS_MAGIC) {
		if (empty_tree("/", root_st.st_dev) != 0)
			fprintf(stderr, "%s: some of the initramfs could not be deleted\n", tool_name);
	} else {
		fprintf(stderr, "%s: / is not an initramfs; nothing of it is deleted\n", tool_name);
	}
	if (chdir(newroot) != 0)
		fail(newroot, newroot, errno);
	if (mount(".", "/", NULL, MS_MOVE, NULL) != 0)
		fail(".", "moving the new root onto /", errno);
	if (chroot(".") != 0)
		fail(".", "changing root", errno);
	if (chdir("/") != 0)
		fail("/", "/", errno);
	execv(init, argv + 2);
	fail("/", init, errno);
	return 1;
}
