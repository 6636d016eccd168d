/* mkdir [-p] DIR...: make each directory; with -p, make missing parents
 * too and accept a directory that is already there. */
#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tool.h"

static int make_parents;

static int make(char *path)
{
	struct stat st;
	char *p;
	if (!make_parents) {
		if (mkdir(path, 0777) == 0)
			return 0;
		complain(path, errno);
		return 1;
	}
	/* Each prefix that ends at a slash, then the whole path. */
	for (p = path + 1;; p++) {
		char saved = *p;
		if (saved != '/' && saved != '\0')
			continue;
		*p = '\0';
		if (mkdir(path, 0777) != 0 && (errno != EEXIST || stat(path, &st) != 0 || !S_ISDIR(st.st_mode))) {
			int error = errno == EEXIST ? ENOTDIR : errno;
			*p = saved;
			complain(path, error);
			return 1;
		}
		*p = saved;
		if (saved == '\0')
			return 0;
	}
}

int main(int argc, char **argv)
{
	int status = 0;
	int c;
	tool_start(argv, "mkdir");
	while ((c = getopt(argc, argv, "p")) != -1) {
		if (c != 'p')
			usage("[-p] DIR...");
		make_parents = 1;
	}
	if (optind >= argc)
		usage("[-p] DIR...");
	for (; optind < argc; optind++)
		status |= make(argv[optind]);
	return status;
}
