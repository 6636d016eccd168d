/* poweroff, reboot: write what the file systems hold back, then power the
 * machine off or restart it.  One program under two names: the name it is
 * started by decides.  There is no init to ask, so the tool makes the
 * call itself; -f is accepted for scripts written for other systems. */
#include <sys/reboot.h>
#include <unistd.h>

#include "tool.h"

int main(int argc, char **argv)
{
	int how;
	tool_start(argv, "poweroff");
	how = strcmp(tool_name, "reboot") == 0 ? RB_AUTOBOOT : RB_POWER_OFF;
	if (argc > 2 || (argc == 2 && strcmp(argv[1], "-f") != 0))
		usage("[-f]");
	sync();
	reboot(how);
	die("reboot");
}
