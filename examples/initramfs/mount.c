/* mount [-r] [-t TYPE] [-o OPTIONS] SOURCE TARGET: mount a file system.
 * The usual option words become mount flags; every other word goes to the
 * file system as its data.  With no arguments, list what is mounted.
 *
 * The kernel takes a new bind mount's source flags and ignores the others
 * (ro, nosuid, ...) on that call: -o bind with such options binds, then
 * remounts the bind with them (and takes the bind away again when that
 * fails).  A remount sets every flag anew: -o remount starts from the
 * mount's current flags, as statvfs reports them, and changes only those
 * the options name. */
/* The statvfs flags past ST_RDONLY and ST_NOSUID are Linux's: GNU libc
 * declares them for _GNU_SOURCE only. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <getopt.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "tool.h"

#define SYNOPSIS "[-r] [-t TYPE] [-o OPTIONS] SOURCE TARGET"

/* An option word sets its flag, or with clear, takes it away. */
struct word {
	const char *name;
	unsigned long flag;
	int clear;
};

static const struct word words[] = {
	{ "defaults", 0, 0 },
	{ "ro", MS_RDONLY, 0 },         { "rw", MS_RDONLY, 1 },
	{ "nosuid", MS_NOSUID, 0 },     { "suid", MS_NOSUID, 1 },
	{ "nodev", MS_NODEV, 0 },       { "dev", MS_NODEV, 1 },
	{ "noexec", MS_NOEXEC, 0 },     { "exec", MS_NOEXEC, 1 },
	{ "sync", MS_SYNCHRONOUS, 0 },  { "async", MS_SYNCHRONOUS, 1 },
	{ "remount", MS_REMOUNT, 0 },
	{ "bind", MS_BIND, 0 },
	{ "move", MS_MOVE, 0 },
	{ "relatime", MS_RELATIME, 0 }, { "norelatime", MS_RELATIME, 1 },
	{ "noatime", MS_NOATIME, 0 },   { "atime", MS_NOATIME, 1 },
};

/* The flags a mount carries itself, which a bind's remount can change. */
#define PER_MOUNT (MS_RDONLY | MS_NOSUID | MS_NODEV | MS_NOEXEC | MS_NOATIME | MS_NODIRATIME | MS_RELATIME)

/* statvfs's f_flag bits and the mount flags they stand for. */
static const struct {
	unsigned long st, ms;
} current[] = {
	{ ST_RDONLY, MS_RDONLY },         { ST_NOSUID, MS_NOSUID },
	{ ST_NODEV, MS_NODEV },           { ST_NOEXEC, MS_NOEXEC },
	{ ST_SYNCHRONOUS, MS_SYNCHRONOUS }, { ST_NOATIME, MS_NOATIME },
	{ ST_NODIRATIME, MS_NODIRATIME }, { ST_RELATIME, MS_RELATIME },
};

static char data[4096];

/* The flags target is mounted with now. */
static unsigned long flags_now(const char *target)
{
	struct statvfs fs;
	unsigned long flags = 0;
	size_t i;
	if (statvfs(target, &fs) != 0)
		die(target);
	for (i = 0; i < sizeof current / sizeof current[0]; i++)
		if (fs.f_flag & current[i].st)
			flags |= current[i].ms;
	return flags;
}

/* The option words into the flags they set and those they clear. */
static void take_options(char *list, unsigned long *flags, unsigned long *cleared)
{
	char *option;
	while ((option = strsep(&list, ",")) != NULL) {
		size_t i, n;
		if (*option == '\0')
			continue;
		for (i = 0; i < sizeof words / sizeof words[0]; i++)
			if (strcmp(option, words[i].name) == 0)
				break;
		if (i < sizeof words / sizeof words[0]) {
			if (words[i].clear) {
				*flags &= ~words[i].flag;
				*cleared |= words[i].flag;
			} else {
				*flags |= words[i].flag;
				*cleared &= ~words[i].flag;
			}
			continue;
		}
		n = strlen(data);
		if (n + (n != 0) + strlen(option) >= sizeof data) {
			fprintf(stderr, "%s: options too long\n", tool_name);
			exit(2);
		}
		if (n)
			data[n++] = ',';
		strcpy(data + n, option);
	}
}

static int list_mounts(void)
{
	static char text[65536];
	size_t length;
	FILE *f = fopen("/proc/mounts", "r");
	if (f == NULL)
		die("/proc/mounts");
	length = fread(text, 1, sizeof text, f);
	fclose(f);
	if (fwrite(text, 1, length, stdout) != length)
		die("write error");
	return 0;
}

static void mount_or_die(const char *source, const char *target, const char *type, unsigned long flags)
{
	if (mount(source, target, type, flags, *data ? data : NULL) != 0) {
		char what[512];
		snprintf(what, sizeof what, "mounting %s on %s", source, target);
		die(what);
	}
}

int main(int argc, char **argv)
{
	unsigned long flags = 0, cleared = 0;
	const char *type = NULL, *source, *target;
	int c;
	tool_start(argv, "mount");
	while ((c = getopt(argc, argv, "rt:o:")) != -1) {
		switch (c) {
		case 'r':
			flags |= MS_RDONLY;
			cleared &= ~MS_RDONLY;
			break;
		case 't':
			type = optarg;
			break;
		case 'o':
			take_options(optarg, &flags, &cleared);
			break;
		default:
			usage(SYNOPSIS);
		}
	}
	if (optind == argc && argc == 1)
		return list_mounts();
	if (argc - optind != 2)
		usage(SYNOPSIS);
	source = argv[optind];
	target = argv[optind + 1];
	/* Binding, moving and remounting name no file system type. */
	if (type == NULL && !(flags & (MS_BIND | MS_MOVE | MS_REMOUNT))) {
		fprintf(stderr, "%s: %s: no file system type given (-t TYPE)\n", tool_name, source);
		return 2;
	}
	if (flags & MS_REMOUNT) {
		unsigned long now = flags_now(target);
		/* A bind's remount changes the flags of that mount alone. */
		if (flags & MS_BIND)
			now &= PER_MOUNT;
		mount_or_die(source, target, type, ((now & ~cleared) | flags));
	} else if ((flags & MS_BIND) && (flags & PER_MOUNT)) {
		mount_or_die(source, target, NULL, MS_BIND | (flags & MS_REC));
		if (mount(source, target, NULL, MS_REMOUNT | MS_BIND | (flags & PER_MOUNT), NULL) != 0) {
			int error = errno;
			char what[512];
			umount2(target, 0);
			snprintf(what, sizeof what, "remounting the bind of %s on %s", source, target);
			complain(what, error);
			return 1;
		}
	} else {
		mount_or_die(source, target, type, flags);
	}
	return 0;
}
