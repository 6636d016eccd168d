/* df: the size and use of mounted file systems, in the POSIX form.
 *
 *     df [-a] [-k] [-i] [PATH...]
 *
 * Without paths, every mounted file system of /proc/mounts (those of size
 * 0 only with -a); with paths, the file system each is on.  Sizes count
 * 512-byte blocks, or 1024-byte ones with -k; -i counts inodes instead. */
#include <errno.h>
#include <mntent.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

static int all, inodes, status;
static unsigned long unit = 512;

static void show(const char *source, const char *dir)
{
	struct statvfs v;
	unsigned long long total, used, avail, percent;

	if (statvfs(dir, &v) != 0) {
		fprintf(stderr, "df: %s: %s\n", dir, strerror(errno));
		status = 1;
		return;
	}
	if (inodes) {
		total = v.f_files;
		used = v.f_files - v.f_ffree;
		avail = v.f_favail;
	} else {
		total = v.f_blocks * v.f_frsize / unit;
		used = (v.f_blocks - v.f_bfree) * v.f_frsize / unit;
		avail = v.f_bavail * v.f_frsize / unit;
	}
	if (!total && !all)
		return;
	/* rounded up, as POSIX asks */
	percent = used + avail ? (used * 100 + used + avail - 1) / (used + avail) : 0;
	printf("%-20s %12llu %12llu %12llu %5llu%% %s\n", source, total, used, avail, percent, dir);
}

/* The mount that holds path: the last entry of the table whose folder is
 * on the same device. */
static void show_path(const char *path)
{
	struct stat want, at;
	struct mntent *m;
	char source[256] = "-", dir[4096] = "";
	FILE *f;

	if (stat(path, &want) != 0) {
		fprintf(stderr, "df: %s: %s\n", path, strerror(errno));
		status = 1;
		return;
	}
	f = setmntent("/proc/mounts", "r");
	while (f && (m = getmntent(f)))
		if (stat(m->mnt_dir, &at) == 0 && at.st_dev == want.st_dev) {
			snprintf(source, sizeof source, "%s", m->mnt_fsname);
			snprintf(dir, sizeof dir, "%s", m->mnt_dir);
		}
	if (f)
		endmntent(f);
	show(source, *dir ? dir : path);
}

int main(int argc, char **argv)
{
	struct mntent *m;
	FILE *f;
	int c;

	while ((c = getopt(argc, argv, "aki")) != -1) {
		switch (c) {
		case 'a':
			all = 1;
			break;
		case 'k':
			unit = 1024;
			break;
		case 'i':
			inodes = 1;
			break;
		default:
			fprintf(stderr, "usage: df [-a] [-k] [-i] [PATH...]\n");
			return 2;
		}
	}
	printf("%-20s %12s %12s %12s %6s %s\n", "Filesystem", inodes ? "Inodes" : unit == 1024 ? "1024-blocks" : "512-blocks",
	       inodes ? "IUsed" : "Used", inodes ? "IFree" : "Available", inodes ? "IUse%" : "Capacity", "Mounted on");
	if (optind < argc) {
		for (; optind < argc; optind++)
			show_path(argv[optind]);
		return status;
	}
	f = setmntent("/proc/mounts", "r");
	if (!f) {
		perror("/proc/mounts");
		return 1;
	}
	while ((m = getmntent(f)))
		show(m->mnt_fsname, m->mnt_dir);
	endmntent(f);
	return status;
}
