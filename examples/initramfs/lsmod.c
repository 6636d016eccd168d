/* lsmod: list the loaded modules from /proc/modules, one a line: name,
 * size, use count and the modules that use it. */
#include <fcntl.h>
#include <unistd.h>

#include "tool.h"

static char text[65536];

/* The next space-separated word of a line, terminated in place. */
static char *word(char **at)
{
	char *start = *at, *p = start;
	while (*p && *p != ' ')
		p++;
	if (*p)
		*p++ = '\0';
	*at = p;
	return start;
}

int main(int argc, char **argv)
{
	size_t length;
	char *line, *end;
	FILE *f;
	tool_start(argv, "lsmod");
	if (argc != 1)
		usage("");
	f = fopen("/proc/modules", "r");
	if (f == NULL)
		die("/proc/modules");
	length = fread(text, 1, sizeof text - 1, f);
	fclose(f);
	text[length] = '\0';
	printf("Module                  Size  Used by\n");
	for (line = text; *line; line = end) {
		char *name, *size, *uses, *users;
		end = strchr(line, '\n');
		if (end)
			*end++ = '\0';
		else
			end = line + strlen(line);
		name = word(&line);
		size = word(&line);
		uses = word(&line);
		users = word(&line);
		if (strcmp(users, "-") == 0)
			users = "";
		else if (*users && users[strlen(users) - 1] == ',')
			users[strlen(users) - 1] = '\0';
		printf("%-19s %8s  %s %s\n", name, size, uses, users);
	}
	return 0;
}
