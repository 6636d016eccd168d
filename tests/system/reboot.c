/* The kernel's reboot call: a command that changes nothing (Ctrl-Alt-Del
 * handled by the kernel off, as at boot) is taken, wrong magic numbers and
 * unknown commands are refused.  Powering off is the runner's last call. */
#include "system.h"
#include <sys/reboot.h>

int kernel_reboot(unsigned int magic1, unsigned int magic2, unsigned int command, void *argument);

int main(void)
{
	TEST_REAL_KERNEL_ONLY();
	CHECK_EQ(kernel_reboot(LINUX_REBOOT_MAGIC1, LINUX_REBOOT_MAGIC2, RB_DISABLE_CAD, 0), 0);
	CHECK_EQ(kernel_reboot(0, LINUX_REBOOT_MAGIC2, RB_DISABLE_CAD, 0), -1);
	CHECK_EQ(errno, EINVAL);
	CHECK_EQ(kernel_reboot(LINUX_REBOOT_MAGIC1, 1, RB_DISABLE_CAD, 0), -1);
	CHECK_EQ(errno, EINVAL);
	CHECK_EQ(kernel_reboot(LINUX_REBOOT_MAGIC1, LINUX_REBOOT_MAGIC2, 0x12345678, 0), -1);
	CHECK_EQ(errno, EINVAL);
	return test_end();
}
