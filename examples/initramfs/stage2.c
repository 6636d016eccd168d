/*
 * The second stage's /sbin/init: the first program of the root file system
 * that the initramfs switched to.  It checks that the switch did what it
 * should and that the tools work on the new root, writes its verdict,
 * "stage2: PASS" or "stage2: FAIL: ...", to /dev/ttyS1 and the console,
 * and powers the machine off.
 *
 * What it checks: it is process 1; / is ext2, mounted read-only; nothing
 * of the initramfs is reachable; the kernel log holds the first stage's
 * lines with their severities (read back through dmesg -r); ls, cat and
 * mount work; the module the first stage loaded is listed by lsmod and
 * rmmod unloads it; mount -o bind,ro makes a read-only bind, and
 * mount -o remount keeps the flags the options do not name.  The first
 * stage's initramfs held a tree 1,900 levels deep, which switch_root
 * deleted before this ran.
 */
#define _GNU_SOURCE /* memmem, for the same source built against GNU libc */
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/reboot.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tool.h"

#define EXT2_MAGIC 0xef53
#define MODULE "faulty"
#define GREETING "hello from the second root\n"

static char failures[2048];
static char output[65536];

static void check(int ok, const char *what)
{
	if (ok)
		return;
	fprintf(stderr, "stage2: failed: %s\n", what);
	if (strlen(failures) + strlen(what) + 3 < sizeof failures) {
		if (*failures)
			strcat(failures, "; ");
		strcat(failures, what);
	}
}

/* Run a tool with its output captured in output; its exit status, or -1. */
static int capture(char *const args[])
{
	int pipe_fds[2], status;
	size_t length;
	FILE *from;
	pid_t pid;
	output[0] = '\0';
	if (pipe(pipe_fds) != 0 || (pid = fork()) < 0)
		return -1;
	if (pid == 0) {
		dup2(pipe_fds[1], 1);
		close(pipe_fds[0]);
		close(pipe_fds[1]);
		execv(args[0], args);
		_exit(127);
	}
	close(pipe_fds[1]);
	from = fdopen(pipe_fds[0], "r");
	length = fread(output, 1, sizeof output - 1, from);
	output[length] = '\0';
	fclose(from);
	if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
		return -1;
	return WEXITSTATUS(status);
}

/* A line of the kernel log, read raw ("<P>text"), that holds text, at
 * the severity given. */
static int logged(const char *text, int severity)
{
	const char *line;
	for (line = output; *line; ) {
		const char *end = strchr(line, '\n');
		size_t n = end ? (size_t)(end - line) : strlen(line);
		if (*line == '<' && memmem(line, n, text, strlen(text)))
			return atoi(line + 1) % 8 == severity;
		line += n + (end != NULL);
	}
	return 0;
}

/* The flags statvfs reports for path, or ~0 when it fails. */
static unsigned long mount_flags(const char *path)
{
	struct statvfs fs;
	return statvfs(path, &fs) == 0 ? fs.f_flag : ~0UL;
}

/* Whether a file can be made in dir; errno tells why not. */
static int writable(const char *dir)
{
	char path[256];
	int fd;
	snprintf(path, sizeof path, "%s/probe", dir);
	fd = open(path, O_WRONLY | O_CREAT, 0600);
	if (fd < 0)
		return 0;
	close(fd);
	unlink(path);
	return 1;
}

/* Binding read-only, and remounting from the flags a mount has. */
static void check_mount_options(void)
{
	char *tmpfs[] = { "/bin/mount", "-t", "tmpfs", "-o", "nosuid,nodev,size=64k", "stage2-tmpfs", "/run/a", NULL };
	char *bind_ro[] = { "/bin/mount", "-o", "bind,ro", "/run/a", "/run/b", NULL };
	char *remount_ro[] = { "/bin/mount", "-o", "remount,ro", "stage2-tmpfs", "/run/a", NULL };
	char *remount_rw[] = { "/bin/mount", "-o", "remount,rw,exec", "stage2-tmpfs", "/run/a", NULL };
	char *remount_bind_rw[] = { "/bin/mount", "-o", "remount,bind,rw", "/run/a", "/run/b", NULL };
	const unsigned long kept = ST_NOSUID | ST_NODEV;
	unsigned long f;
	check(mkdir("/run/a", 0755) == 0 && mkdir("/run/b", 0755) == 0, "mkdir /run/a /run/b");
	check(capture(tmpfs) == 0, "mount -t tmpfs -o nosuid,nodev");
	check((mount_flags("/run/a") & (kept | ST_RDONLY)) == kept, "the tmpfs's flags are not nosuid,nodev");
	check(capture(bind_ro) == 0, "mount -o bind,ro failed");
	f = mount_flags("/run/b");
	check(f != ~0UL && (f & ST_RDONLY), "mount -o bind,ro left the bind writable");
	check(!writable("/run/b") && errno == EROFS, "a file could be made in the read-only bind");
	check(writable("/run/a"), "the bind's source became read-only");
	check(capture(remount_bind_rw) == 0 && writable("/run/b"), "mount -o remount,bind,rw");
	check(capture(remount_ro) == 0, "mount -o remount,ro failed");
	f = mount_flags("/run/a");
	check(f != ~0UL && (f & ST_RDONLY) && (f & kept) == kept, "mount -o remount,ro lost nosuid or nodev");
	check(!writable("/run/a"), "a file could be made after mount -o remount,ro");
	check(capture(remount_rw) == 0, "mount -o remount,rw,exec failed");
	f = mount_flags("/run/a");
	check(f != ~0UL && !(f & (ST_RDONLY | ST_NOEXEC)) && (f & kept) == kept, "mount -o remount,rw,exec changed another flag");
	check(writable("/run/a"), "no file could be made after mount -o remount,rw");
	check(umount("/run/b") == 0 && umount("/run/a") == 0, "unmounting /run/b and /run/a");
}

int main(void)
{
	char *dmesg[] = { "/bin/dmesg", "-r", NULL };
	char *ls[] = { "/bin/ls", "-l", "/etc", NULL };
	char *cat[] = { "/bin/cat", "/etc/greeting", NULL };
	char *mount[] = { "/bin/mount", NULL };
	char *lsmod[] = { "/bin/lsmod", NULL };
	char *rmmod[] = { "/bin/rmmod", MODULE, NULL };
	struct statfs fs;
	int port;

	check(getpid() == 1, "not process 1");
	check(statfs("/", &fs) == 0 && fs.f_type == EXT2_MAGIC, "/ is not ext2");
	check(access("/init", F_OK) != 0 && access("/root.img", F_OK) != 0 &&
		      access("/newroot", F_OK) != 0 && access("/lib/modules", F_OK) != 0,
	      "a file of the initramfs is still reachable");

	check(capture(dmesg) == 0, "dmesg -r failed");
	check(logged("init: mounted devtmpfs on /dev", 6), "no first-stage line at severity info in the kernel log");
	check(logged("init: loaded module " MODULE, 6), "no module line at severity info in the kernel log");
	check(logged("init: switching root", 5), "no switch line at severity notice in the kernel log");

	check(capture(ls) == 0 && strstr(output, " greeting\n") != NULL, "ls -l /etc");
	check(capture(cat) == 0 && strcmp(output, GREETING) == 0, "cat /etc/greeting");
	check(capture(mount) == 0 && strstr(output, " / ext2 ro") != NULL, "mount does not list / as ext2 read-only");
	check(capture(lsmod) == 0 && strstr(output, "\n" MODULE " ") != NULL, "lsmod does not list " MODULE);
	check(capture(rmmod) == 0, "rmmod " MODULE);
	check(capture(lsmod) == 0 && strstr(output, "\n" MODULE " ") == NULL, "lsmod still lists " MODULE);
	check_mount_options();

	if (*failures)
		snprintf(output, sizeof output, "stage2: FAIL: %s\n", failures);
	else
		snprintf(output, sizeof output, "stage2: PASS\n");
	write(2, output, strlen(output));
	port = open("/dev/ttyS1", O_WRONLY);
	if (port >= 0)
		write(port, output, strlen(output));
	sync();
	reboot(RB_POWER_OFF);
	return 1;
}
