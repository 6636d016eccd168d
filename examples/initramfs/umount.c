/* umount [-l] TARGET...: detach each mounted file system; -l detaches it at
 * once and lets the kernel finish when it is no longer busy. */
#include <getopt.h>
#include <sys/mount.h>

#include "tool.h"

int main(int argc, char **argv)
{
	int flags = 0, status = 0, c;
	tool_start(argv, "umount");
	while ((c = getopt(argc, argv, "l")) != -1) {
		if (c != 'l')
			usage("[-l] TARGET...");
		flags |= MNT_DETACH;
	}
	if (optind >= argc)
		usage("[-l] TARGET...");
	for (; optind < argc; optind++)
		if (umount2(argv[optind], flags) != 0) {
			complain(argv[optind], errno);
			status = 1;
		}
	return status;
}
