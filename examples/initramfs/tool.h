/*
 * What every tool of the early user space shares: its name in messages,
 * and the three ways a tool reports trouble, the way the usual tools do:
 *   tool: what failed: reason     on standard error, status 1
 *   usage: tool SYNOPSIS          on standard error, status 2
 */
#ifndef INITRAMFS_TOOL_H
#define INITRAMFS_TOOL_H

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Not every tool uses every helper. */
#define TOOL_HELPER static __attribute__((unused))

static const char *tool_name;

TOOL_HELPER void tool_start(char **argv, const char *fallback)
{
	const char *slash;
	tool_name = argv[0] ? argv[0] : fallback;
	slash = strrchr(tool_name, '/');
	if (slash)
		tool_name = slash + 1;
}

/* "tool: what: reason" for the error number given. */
TOOL_HELPER void complain(const char *what, int error)
{
	fprintf(stderr, "%s: %s: %s\n", tool_name, what, strerror(error));
}

TOOL_HELPER __attribute__((noreturn)) void die(const char *what)
{
	complain(what, errno);
	exit(1);
}

TOOL_HELPER __attribute__((noreturn)) void usage(const char *synopsis)
{
	fprintf(stderr, "usage: %s%s%s\n", tool_name, *synopsis ? " " : "", synopsis);
	exit(2);
}

#endif
