/* rmmod [-f] NAME...: unload each module.  A module still in use is
 * refused at once rather than waited for; -f unloads it anyway where the
 * kernel allows that. */
#include <fcntl.h>
#include <getopt.h>

#include "tool.h"

int delete_module(const char *name, unsigned int flags);

int main(int argc, char **argv)
{
	unsigned int flags = O_NONBLOCK;
	int status = 0, c;
	tool_start(argv, "rmmod");
	while ((c = getopt(argc, argv, "f")) != -1) {
		if (c != 'f')
			usage("[-f] NAME...");
		flags |= O_TRUNC;
	}
	if (optind >= argc)
		usage("[-f] NAME...");
	for (; optind < argc; optind++) {
		/* The kernel knows a module by its name, not by its file. */
		char *name = argv[optind], *dot;
		char *slash = strrchr(name, '/');
		if (slash)
			name = slash + 1;
		dot = strchr(name, '.');
		if (dot)
			*dot = '\0';
		if (delete_module(name, flags) != 0) {
			complain(name, errno);
			status = 1;
		}
	}
	return status;
}
