/*
 * rescue [REASON...]: what runs when the system could not start.  It says
 * why on the console and in the kernel log, then reads commands from its
 * standard input, one a line, words split at spaces, and runs each from
 * /bin or /sbin: enough to look around with ls, cat, mount and dmesg and to
 * end with poweroff or reboot.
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

int main(int argc, char **argv)
{
	char line[1024];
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
		int n = 0;
		fprintf(stderr, "rescue# ");
		if (fgets(line, sizeof line, stdin) == NULL)
			break;
		line[strcspn(line, "\n")] = '\0';
		while ((w = strsep(&rest, " \t")) != NULL && n < MAX_WORDS)
			if (*w)
				words[n++] = w;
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
