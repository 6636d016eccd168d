/* dmesg [-c] [-r] [-n LEVEL]: print the kernel's message buffer; -c clears
 * it after reading, -r keeps each line's "<priority>" prefix, -n sets the
 * level below which messages reach the console (and prints nothing). */
#include <getopt.h>
#include <stdlib.h>
#include <sys/klog.h>
#include <unistd.h>

#include "tool.h"

#define SYNOPSIS "[-c] [-r] [-n LEVEL]"

/* The kernel's log actions that this tool uses. */
enum {
	SYSLOG_ACTION_READ_ALL = 3,
	SYSLOG_ACTION_READ_CLEAR = 4,
	SYSLOG_ACTION_CONSOLE_LEVEL = 8,
	SYSLOG_ACTION_SIZE_BUFFER = 10,
};

/* Each line without its "<N>" prefix, or as it stands with raw. */
static void print(const char *text, size_t length, int raw)
{
	const char *p = text, *end = text + length;
	while (p < end) {
		const char *line_end = memchr(p, '\n', (size_t)(end - p));
		const char *start = p;
		line_end = line_end ? line_end + 1 : end;
		if (!raw && *p == '<') {
			const char *q = p + 1;
			while (q < line_end && *q >= '0' && *q <= '9')
				q++;
			if (q < line_end && *q == '>' && q > p + 1)
				start = q + 1;
		}
		if (fwrite(start, 1, (size_t)(line_end - start), stdout) != (size_t)(line_end - start))
			die("write error");
		p = line_end;
	}
}

int main(int argc, char **argv)
{
	int action = SYSLOG_ACTION_READ_ALL, raw = 0, level = -1, size, c;
	char *buffer, *end;
	tool_start(argv, "dmesg");
	while ((c = getopt(argc, argv, "crn:")) != -1) {
		switch (c) {
		case 'c':
			action = SYSLOG_ACTION_READ_CLEAR;
			break;
		case 'r':
			raw = 1;
			break;
		case 'n':
			level = (int)strtol(optarg, &end, 10);
			if (*optarg == '\0' || *end != '\0' || level < 1 || level > 8)
				usage(SYNOPSIS);
			break;
		default:
			usage(SYNOPSIS);
		}
	}
	if (optind != argc)
		usage(SYNOPSIS);
	if (level >= 0) {
		if (klogctl(SYSLOG_ACTION_CONSOLE_LEVEL, NULL, level) != 0)
			die("setting the console level");
		return 0;
	}
	size = klogctl(SYSLOG_ACTION_SIZE_BUFFER, NULL, 0);
	if (size < 0)
		die("reading the kernel log");
	buffer = malloc((size_t)size + 1);
	if (buffer == NULL)
		die("reading the kernel log");
	size = klogctl(action, buffer, size);
	if (size < 0)
		die("reading the kernel log");
	print(buffer, (size_t)size, raw);
	return 0;
}
