/* ls [-a] [-l] [PATH...]: list each directory's names in byte order, or
 * name each file; -a shows names that begin with a dot, -l shows the
 * type and permissions, links, owner, group and size of each. */
#include <dirent.h>
#include <getopt.h>
#include <grp.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "tool.h"

/* Lists directories and names files, with the two option flags shared by the functions below. main
   sends each directory to list, which gathers and sorts the names before passing them one by one
   to show; other files go to show directly. Errors are reported and turned into a status of 1
   while the remaining paths are still handled. */
static int long_form, all;

/* qsort passes pointers to the elements, themselves pointers, hence the extra dereference. */
static int by_name(const void *a, const void *b)
{
	return strcmp(*(char *const *)a, *(char *const *)b);
}

static void mode_text(mode_t mode, char *text)
{
	/* Indexed by the file type, the top four bits of the mode: a directory, 0040000, gives 4 and
	   so 'd'; a regular file, 0100000, gives 8 and so '-'. */
	static const char types[] = "?pc?d?b?-?l?s???";
	static const char bits[] = "rwxrwxrwx";
	int i;
	text[0] = types[(mode >> 12) & 15];
	for (i = 0; i < 9; i++)
		text[i + 1] = mode & (0400 >> i) ? bits[i] : '-';
	/* The special bits share the execute columns, and a capital shows that execute is off: 04755
	   starts rws, 04644 starts rwS. */
	if (mode & S_ISUID)
		text[3] = mode & 0100 ? 's' : 'S';
	if (mode & S_ISGID)
		text[6] = mode & 0010 ? 's' : 'S';
	if (mode & S_ISVTX)
		text[9] = mode & 0001 ? 't' : 'T';
	text[10] = '\0';
}

/* One line for the file at path, shown as name. */
static int show(const char *path, const char *name)
{
	struct stat st;
	struct passwd *pw;
	struct group *gr;
	char mode[11], owner[16], group[16], size[24], target[256];
	ssize_t n;
	if (!long_form) {
		printf("%s\n", name);
		return 0;
	}
	/* lstat describes a symbolic link itself, so its target can be shown below. */
	if (lstat(path, &st) != 0) {
		complain(path, errno);
		return 1;
	}
	mode_text(st.st_mode, mode);
	pw = getpwuid(st.st_uid);
	gr = getgrgid(st.st_gid);
	/* An id without an entry in the user database is shown as a number. */
	if (pw)
		snprintf(owner, sizeof owner, "%s", pw->pw_name);
	else
		snprintf(owner, sizeof owner, "%u", (unsigned)st.st_uid);
	if (gr)
		snprintf(group, sizeof group, "%s", gr->gr_name);
	else
		snprintf(group, sizeof group, "%u", (unsigned)st.st_gid);
	/* Device nodes show their major and minor numbers in place of a size. */
	if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
		snprintf(size, sizeof size, "%u, %u", (unsigned)major(st.st_rdev), (unsigned)minor(st.st_rdev));
	else
		snprintf(size, sizeof size, "%lld", (long long)st.st_size);
	printf("%s %2u %-8s %-8s %8s %s", mode, (unsigned)st.st_nlink, owner, group, size, name);
	/* readlink adds no terminator, so one byte is held back for it. */
	if (S_ISLNK(st.st_mode) && (n = readlink(path, target, sizeof target - 1)) >= 0) {
		target[n] = '\0';
		printf(" -> %s", target);
	}
	printf("\n");
	return 0;
}

static int list(const char *dir)
{
	DIR *d = opendir(dir);
	struct dirent *e;
	char **names = NULL;
	size_t count = 0, room = 0, i;
	int status = 0;
	if (d == NULL) {
		complain(dir, errno);
		return 1;
	}
	/* readdir returns NULL both at the end and on an error; errno tells them apart. */
	errno = 0;
	while ((e = readdir(d)) != NULL) {
		if (e->d_name[0] == '.' && !all)
			continue;
		if (count == room) {
			/* Room grows 64, 192, 448 and so on. */
			char **larger = realloc(names, (room = room * 2 + 64) * sizeof *names);
			if (larger == NULL)
				die(dir);
			names = larger;
		}
		/* Copied because readdir may reuse its entry on the next call. */
		if ((names[count++] = strdup(e->d_name)) == NULL)
			die(dir);
	}
	if (errno != 0) {
		complain(dir, errno);
		status = 1;
	}
	closedir(d);
	qsort(names, count, sizeof *names, by_name);
	for (i = 0; i < count; i++) {
		char path[4096];
		snprintf(path, sizeof path, "%s/%s", dir, names[i]);
		status |= show(path, names[i]);
		free(names[i]);
	}
	free(names);
	return status;
}

int main(int argc, char **argv)
{
	int status = 0, c, first;
	tool_start(argv, "ls");
	while ((c = getopt(argc, argv, "al")) != -1) {
		if (c == 'l')
			long_form = 1;
		else if (c == 'a')
			all = 1;
		else
			usage("[-a] [-l] [PATH...]");
	}
	if (optind == argc)
		return list(".");
	for (first = optind; optind < argc; optind++) {
		struct stat st;
		const char *path = argv[optind];
		/* stat follows links, so a link to a directory is listed as one. */
		if (stat(path, &st) != 0) {
			complain(path, errno);
			status = 1;
		} else if (S_ISDIR(st.st_mode)) {
			/* Headings appear only with several paths; first keeps the starting index while optind
			   moves on. */
			if (argc - first > 1)
				printf("%s%s:\n", optind > first ? "\n" : "", path);
			status |= list(path);
		} else {
			status |= show(path, path);
		}
	}
	return status;
}
