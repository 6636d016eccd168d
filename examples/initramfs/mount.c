/* mount [-r] [-t TYPE] [-o OPTIONS] SOURCE TARGET: mount a file system.
 * The usual option words become mount flags; every other word goes to the
 * file system as its data.  With no arguments, list what is mounted. */
#include <fcntl.h>
#include <getopt.h>
#include <sys/mount.h>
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

static char data[4096];

static void take_options(char *list, unsigned long *flags)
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
			if (words[i].clear)
				*flags &= ~words[i].flag;
			else
				*flags |= words[i].flag;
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

int main(int argc, char **argv)
{
	unsigned long flags = 0;
	const char *type = NULL;
	int c;
	tool_start(argv, "mount");
	while ((c = getopt(argc, argv, "rt:o:")) != -1) {
		switch (c) {
		case 'r':
			flags |= MS_RDONLY;
			break;
		case 't':
			type = optarg;
			break;
		case 'o':
			take_options(optarg, &flags);
			break;
		default:
			usage(SYNOPSIS);
		}
	}
	if (optind == argc && argc == 1)
		return list_mounts();
	if (argc - optind != 2)
		usage(SYNOPSIS);
	/* Binding, moving and remounting name no file system type. */
	if (type == NULL && !(flags & (MS_BIND | MS_MOVE | MS_REMOUNT))) {
		fprintf(stderr, "%s: %s: no file system type given (-t TYPE)\n", tool_name, argv[optind]);
		return 2;
	}
	if (mount(argv[optind], argv[optind + 1], type, flags, *data ? data : NULL) != 0) {
		char what[512];
		snprintf(what, sizeof what, "mounting %s on %s", argv[optind], argv[optind + 1]);
		die(what);
	}
	return 0;
}
