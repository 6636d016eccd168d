/* mounts: list a mount table the way mount(8) does without arguments.
 *
 *     mounts [-t TYPE] [-o OPTION] [TABLE]
 *
 * TABLE is /proc/mounts unless given (an fstab works too); -t keeps the
 * entries of one file-system type, -o those whose options hold OPTION.
 * Exits 1 when the table cannot be read to its end. */
#include <mntent.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char **argv)
{
	const char *type = NULL, *option = NULL, *table = "/proc/mounts";
	struct mntent *m;
	FILE *f;
	int c;

	while ((c = getopt(argc, argv, "t:o:")) != -1) {
		switch (c) {
		case 't':
			type = optarg;
			break;
		case 'o':
			option = optarg;
			break;
		default:
			fprintf(stderr, "usage: mounts [-t TYPE] [-o OPTION] [TABLE]\n");
			return 2;
		}
	}
	if (optind < argc)
		table = argv[optind];
	f = setmntent(table, "r");
	if (!f) {
		perror(table);
		return 1;
	}
	while ((m = getmntent(f))) {
		if (type && strcmp(m->mnt_type, type) != 0)
			continue;
		if (option && !hasmntopt(m, option))
			continue;
		printf("%s on %s type %s (%s)\n", m->mnt_fsname, m->mnt_dir, m->mnt_type, m->mnt_opts);
	}
	if (ferror(f)) {
		perror(table);
		endmntent(f);
		return 1;
	}
	endmntent(f);
	return ferror(stdout) ? 1 : 0;
}
