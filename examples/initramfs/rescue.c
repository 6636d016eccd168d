/*
 * rescue [REASON...]: what runs when the system could not start.  It says
 * why on the console and in the kernel log, then reads commands from its
 * standard input, one a line, words split at spaces, and runs each from
 * /bin or /sbin: enough to look around with ls, cat, mount and dmesg and to
 * end with poweroff or reboot.  A line too long for its buffer, or with
 * more words than it takes, is refused whole with a message: no part of
 * it runs (the tail of a long line could be any command, reboot among
 * them).
 *
 * rescue=poweroff or rescue=reboot in the environment (a word of the
 * kernel's command line) ends the machine that way at once instead, for
 * machines that nobody watches.  At the end of its input, rescue running
 * as process 1 powers the machine off; any other rescue exits.
 */
#include <signal.h>
#include <stdlib.h>
#include <sys/reboot.h>
#include <sys/wait.h>
#include <syslog.h>
#include <unistd.h>

#include "tool.h"

#define MAX_WORDS 32
#define MAX_LINE 1024 /* with its newline and terminator */

static void finish(int how)
{
	sync();
	reboot(how);
	die("reboot");
}

static void run(char **words)
{
	int status;
	pid_t pid = fork();
	if (pid < 0) {
		complain("fork", errno);
		return;
	}
	if (pid == 0) {
		signal(SIGINT, SIG_DFL);
		signal(SIGQUIT, SIG_DFL);
		execvp(words[0], words);
		complain(words[0], errno);
		_exit(127);
	}
	while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
		;
}

/* The next command line into line, without its newline: 1, or 0 at the
 * end of the input.  A line longer than the buffer is read to its end and
 * refused: -1, after saying so. */
static int read_line(char *line, int size)
{
	char rest[256];
	size_t n;
	int more = 0;
	if (fgets(line, size, stdin) == NULL)
		return 0;
	n = strlen(line);
	if (n > 0 && line[n - 1] == '\n') {
		line[n - 1] = '\0';
		return 1;
	}
	if (n + 1 < (size_t)size)
		return 1; /* the last line, with no newline */
	while (fgets(rest, sizeof rest, stdin) != NULL) {
		size_t m = strlen(rest);
		/* Only its newline was left: the line fitted. */
		if (!more && strcmp(rest, "\n") == 0)
			return 1;
		more = 1;
		if (m > 0 && rest[m - 1] == '\n')
			break;
	}
	if (!more)
		return 1;
	fprintf(stderr, "%s: line too long (more than %d characters): not run\n", tool_name, size - 1);
	return -1;
}

int main(int argc, char **argv)
{
	char line[MAX_LINE];
	const char *when;
	int i;
	tool_start(argv, "rescue");
	fprintf(stderr, "%s: the system did not start:", tool_name);
	for (i = 1; i < argc; i++)
		fprintf(stderr, " %s", argv[i]);
	fprintf(stderr, "\n");
	openlog("rescue", 0, LOG_DAEMON);
	syslog(LOG_CRIT, "the system did not start%s%s", argc > 1 ? ": " : "", argc > 1 ? argv[1] : "");
	closelog();

	when = getenv("rescue");
	if (when && strcmp(when, "poweroff") == 0)
		finish(RB_POWER_OFF);
	if (when && strcmp(when, "reboot") == 0)
		finish(RB_AUTOBOOT);
	if (getenv("PATH") == NULL)
		setenv("PATH", "/bin:/sbin", 1);
	/* Process 1 gets the signals of a terminal's keys; they must not end it. */
	signal(SIGINT, SIG_IGN);
	signal(SIGQUIT, SIG_IGN);
	for (;;) {
		char *words[MAX_WORDS + 1], *rest = line, *w;
		int n = 0, got;
		fprintf(stderr, "rescue# ");
		got = read_line(line, sizeof line);
		if (got == 0)
			break;
		if (got < 0)
			continue;
		while ((w = strsep(&rest, " \t")) != NULL && n <= MAX_WORDS)
			if (*w)
				words[n++] = w;
		if (n > MAX_WORDS) {
			fprintf(stderr, "%s: too many words (more than %d): not run\n", tool_name, MAX_WORDS);
			continue;
		}
		words[n] = NULL;
		if (n == 0)
			continue;
		if (strcmp(words[0], "exit") == 0 && getpid() != 1)
			return 0;
		run(words);
	}
	if (getpid() == 1)
		finish(RB_POWER_OFF);
	return 0;
}
