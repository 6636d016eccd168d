/* getenv in an environment of 50 entries, of a name held by the last one:
 * one call is one full pass.  The names are the kind a login session
 * carries, several sharing their first letters. */
#include <stdlib.h>
#include <unistd.h>
#include "bench.h"

extern char **environ;

static char *entries[] = {
	"SHELL=/bin/sh", "TERM=xterm-256color", "USER=demo", "HOME=/home/demo", "LOGNAME=demo",
	"PATH=/usr/local/bin:/usr/bin:/bin", "LANG=C.UTF-8", "LC_ALL=C", "LC_CTYPE=C", "LC_TIME=C",
	"LC_NUMERIC=C", "LC_MESSAGES=C", "PWD=/home/demo", "OLDPWD=/", "MAIL=/var/mail/demo",
	"EDITOR=vi", "VISUAL=vi", "PAGER=less", "LESS=-R", "HOSTNAME=box", "SHLVL=1",
	"XDG_RUNTIME_DIR=/run/user/1000", "XDG_SESSION_ID=3", "XDG_SESSION_TYPE=tty",
	"XDG_DATA_DIRS=/usr/share", "XDG_CONFIG_DIRS=/etc/xdg", "DISPLAY=:0", "COLORTERM=truecolor",
	"TZ=UTC", "TMPDIR=/tmp", "SSH_CONNECTION=10.0.0.1 22", "SSH_CLIENT=10.0.0.1 22",
	"SSH_TTY=/dev/pts/0", "SSH_AUTH_SOCK=/tmp/agent", "MANPATH=/usr/share/man",
	"INFOPATH=/usr/share/info", "HISTSIZE=1000", "HISTFILE=/home/demo/.history", "PS1=$ ",
	"PS2=> ", "COLUMNS=80", "LINES=24", "MOTD_SHOWN=pam", "INPUTRC=/etc/inputrc",
	"KEYMAP=us", "CONSOLE=/dev/console", "INIT_VERSION=1", "RUNLEVEL=3", "PREVLEVEL=N",
	"BOOT_IMAGE=/vmlinuz", 0,
};

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	environ = entries;
	for (unsigned long i = 0; i < n; i++) {
		char *value = getenv("BOOT_IMAGE");
		bench_keep(value);
		bench_clobber();
	}
	return 0;
}
