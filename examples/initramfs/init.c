/*
 * init: process 1 of an initramfs.  It mounts devtmpfs on /dev, proc,
 * sysfs and a tmpfs on /run, loads the modules named, attaches the root's
 * image file to its loop device when asked, waits for the root device,
 * mounts it read-only on /newroot and hands over to switch_root, which
 * makes it the root and executes its init with this program's arguments.
 * Each step is reported in the kernel log.
 *
 * Settings, from the environment (where the kernel puts the words of its
 * command line that it does not know) or else from /proc/cmdline (the
 * kernel keeps root=, rootfstype= and init= for itself):
 *   root=DEVICE         the root file system's device (required)
 *   rootfstype=TYPE     its type (ext2)
 *   rootwait=SECONDS    how long to wait for the device to appear (10)
 *   modules=A,B,...     modules to load first, from /lib/modules/NAME.ko.gz
 *                       or NAME.ko
 *   loop=FILE           an image file of this archive to attach to DEVICE,
 *                       a loop device, before waiting for it
 *   init=PATH           what to run in the new root (/sbin/init)
 *
 * Any failure is written to the console and the kernel log, and
 * /bin/rescue runs in this process's place with the reason: a failed start
 * leaves a machine to work on, not a kernel panic.
 */
#include <fcntl.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/reboot.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <syslog.h>
#include <time.h>
#include <unistd.h>

#include "tool.h"

#define NEWROOT "/newroot"

static char cmdline[4096];

/* NAME=value from the environment, else from the kernel's command line,
 * else fallback.  The value found on the command line is cut at its space,
 * in a copy of its own. */
static const char *setting(const char *name, const char *fallback)
{
	static char values[8][256];
	static int used;
	const char *value = getenv(name);
	size_t n = strlen(name);
	const char *p;
	if (value)
		return value;
	for (p = cmdline; *p; ) {
		const char *end = strchr(p, ' ');
		if (end == NULL)
			end = p + strlen(p);
		if ((size_t)(end - p) > n && strncmp(p, name, n) == 0 && p[n] == '=' && used < 8) {
			char *copy = values[used++];
			snprintf(copy, sizeof values[0], "%.*s", (int)(end - p - n - 1), p + n + 1);
			return copy;
		}
		p = *end ? end + 1 : end;
	}
	return fallback;
}

static void read_cmdline(void)
{
	FILE *f = fopen("/proc/cmdline", "r");
	size_t n;
	if (f == NULL)
		return;
	n = fread(cmdline, 1, sizeof cmdline - 1, f);
	fclose(f);
	while (n > 0 && (cmdline[n - 1] == '\n' || cmdline[n - 1] == ' '))
		n--;
	cmdline[n] = '\0';
}

/* Stop here: say why on the console and in the kernel log, then become the
 * rescue program. */
static void rescue(const char *what, int error)
{
	char reason[512];
	char *args[3];
	snprintf(reason, sizeof reason, "%s: %s", what, strerror(error));
	fprintf(stderr, "%s: %s\n", tool_name, reason);
	openlog("init", 0, LOG_DAEMON);
	syslog(LOG_ERR, "%s", reason);
	args[0] = "rescue";
	args[1] = reason;
	args[2] = NULL;
	execv("/bin/rescue", args);
	fprintf(stderr, "%s: /bin/rescue: %s; halting\n", tool_name, strerror(errno));
	syslog(LOG_CRIT, "/bin/rescue: %s; halting", strerror(errno));
	sync();
	reboot(RB_HALT_SYSTEM);
	for (;;)
		pause();
}

static void make_dir(const char *path)
{
	if (mkdir(path, 0755) != 0 && errno != EEXIST)
		rescue(path, errno);
}

static void mount_early(const char *type, const char *target, const char *data)
{
	char what[128];
	make_dir(target);
	if (mount(type, target, type, MS_NOSUID, data) != 0) {
		snprintf(what, sizeof what, "mounting %s on %s", type, target);
		rescue(what, errno);
	}
	/* The log device comes with the first mount, /dev. */
	openlog("init", 0, LOG_DAEMON);
	syslog(LOG_INFO, "mounted %s on %s", type, target);
}

/* Run a tool of this archive and wait for it; its messages go to the
 * console as they come. */
static void run(char *const args[])
{
	int status;
	pid_t pid = fork();
	if (pid < 0)
		rescue(args[0], errno);
	if (pid == 0) {
		execv(args[0], args);
		fprintf(stderr, "%s: %s: %s\n", tool_name, args[0], strerror(errno));
		_exit(127);
	}
	while (waitpid(pid, &status, 0) < 0)
		if (errno != EINTR)
			rescue(args[0], errno);
	if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
		char what[512];
		snprintf(what, sizeof what, "%s %s", args[0], args[1] ? args[1] : "");
		rescue(what, EIO);
	}
}

static void load_modules(const char *list)
{
	char names[512], *rest = names, *name;
	snprintf(names, sizeof names, "%s", list);
	while ((name = strsep(&rest, ",")) != NULL) {
		char path[300];
		char *args[3];
		if (*name == '\0')
			continue;
		snprintf(path, sizeof path, "/lib/modules/%s.ko.gz", name);
		if (access(path, R_OK) != 0)
			snprintf(path, sizeof path, "/lib/modules/%s.ko", name);
		args[0] = "/bin/insmod";
		args[1] = path;
		args[2] = NULL;
		run(args);
		syslog(LOG_INFO, "loaded module %s from %s", name, path);
	}
}

/* Poll for the device every tenth of a second, for at most seconds. */
static void wait_for(const char *device, long seconds)
{
	struct timespec tick = { 0, 100000000 };
	struct stat st;
	long tries;
	for (tries = seconds * 10; stat(device, &st) != 0; tries--) {
		if (tries <= 0)
			rescue(device, errno);
		nanosleep(&tick, NULL);
	}
	if (!S_ISBLK(st.st_mode))
		rescue(device, ENOTBLK);
	syslog(LOG_INFO, "found root device %s", device);
}

int main(int argc, char **argv)
{
	const char *root, *type, *modules, *loop, *init;
	char what[512];
	char **args;
	int i;
	tool_start(argv, "init");
	if (getpid() != 1) {
		fprintf(stderr, "%s: must be run as process 1\n", tool_name);
		return 1;
	}
	mount_early("devtmpfs", "/dev", NULL);
	mount_early("proc", "/proc", NULL);
	mount_early("sysfs", "/sys", NULL);
	mount_early("tmpfs", "/run", "mode=0755");
	read_cmdline();

	root = setting("root", NULL);
	type = setting("rootfstype", "ext2");
	modules = setting("modules", "");
	loop = setting("loop", NULL);
	init = setting("init", "/sbin/init");
	if (root == NULL)
		rescue("no root= on the kernel command line", EINVAL);
	load_modules(modules);
	if (loop) {
		char *losetup[] = { "/bin/losetup", (char *)root, (char *)loop, NULL };
		run(losetup);
		syslog(LOG_INFO, "attached %s to %s", loop, root);
	}
	wait_for(root, strtol(setting("rootwait", "10"), NULL, 10));
	make_dir(NEWROOT);
	if (mount(root, NEWROOT, type, MS_RDONLY, NULL) != 0) {
		snprintf(what, sizeof what, "mounting %s (%s) on %s", root, type, NEWROOT);
		rescue(what, errno);
	}
	syslog(LOG_NOTICE, "switching root to %s (%s), running %s", root, type, init);

	/* switch_root NEWROOT INIT, then this program's own arguments. */
	args = malloc((size_t)(argc + 3) * sizeof *args);
	if (args == NULL)
		rescue("switch_root", errno);
	args[0] = "/bin/switch_root";
	args[1] = NEWROOT;
	args[2] = (char *)init;
	for (i = 1; i <= argc; i++)
		args[i + 2] = argv[i];
	closelog();
	execv(args[0], args);
	rescue(args[0], errno);
	return 1;
}
