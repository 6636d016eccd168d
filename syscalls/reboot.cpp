// reboot: the kernel insists on its two magic numbers before the command.
#include <sys/reboot.h>

extern "C" int kernel_reboot(unsigned long magic1, unsigned long magic2, unsigned long command,
                             void *argument);

extern "C" int reboot(int command)
{
    return kernel_reboot(LINUX_REBOOT_MAGIC1, LINUX_REBOOT_MAGIC2,
                         static_cast<unsigned long>(command), nullptr);
}
