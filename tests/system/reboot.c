/* reboot with a command that changes nothing (Ctrl-Alt-Del handled by the
 * kernel off, as at boot) is taken; an unknown command is refused.  The
 * kernel's call behind it insists on its magic numbers, which reboot
 * supplies.  Powering off is the runner's last call. */
#include "system.h"
#include <sys/reboot.h>

int main(void)
{
	TEST_REAL_KERNEL_ONLY();
	CHECK_EQ(reboot(RB_DISABLE_CAD), 0);
	CHECK_FAILS(reboot(0x12345678), EINVAL);
	return test_end();
}
