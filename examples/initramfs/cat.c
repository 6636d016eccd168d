/* cat [FILE...]: copy each file, or standard input for "-" or none, to
 * standard output.  A file that cannot be read is reported and skipped. */
#include <fcntl.h>
#include <unistd.h>

#include "tool.h"

static char buffer[16384];

/* 0 when the whole file went out. */
static int copy(int fd, const char *name)
{
	for (;;) {
		ssize_t n = read(fd, buffer, sizeof buffer);
		if (n == 0)
			return 0;
		if (n < 0) {
			if (errno == EINTR)
				continue;
			complain(name, errno);
			return 1;
		}
		if (fwrite(buffer, 1, (size_t)n, stdout) != (size_t)n)
			die("write error");
	}
}

int main(int argc, char **argv)
{
	int status = 0;
	int i;
	tool_start(argv, "cat");
	if (argc > 1 && argv[1][0] == '-' && argv[1][1] != '\0' && strcmp(argv[1], "--") != 0)
		usage("[FILE...]");
	i = argc > 1 && strcmp(argv[1], "--") == 0 ? 2 : 1;
	if (i >= argc)
		return copy(0, "standard input");
	for (; i < argc; i++) {
		int fd;
		if (strcmp(argv[i], "-") == 0) {
			status |= copy(0, "standard input");
			continue;
		}
		fd = open(argv[i], O_RDONLY);
		if (fd < 0) {
			complain(argv[i], errno);
			status = 1;
			continue;
		}
		status |= copy(fd, argv[i]);
		close(fd);
	}
	return status;
}
