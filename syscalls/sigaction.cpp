// sigaction over the kernel's rt_sigaction, whose record is the library's
// own (handler, flags, restorer, then the whole 8-byte set), so nothing is
// converted: the call only adds the set's size.  The kernel writes the
// whole old record, all 64 signals of its set included.
#include <signal.h>

extern "C" int kernel_rt_sigaction(int sig, const struct sigaction *action,
                                   struct sigaction *old_action, size_t set_size);

extern "C" int sigaction(int sig, const struct sigaction *action, struct sigaction *old_action)
{
    // One record for both (as install_signal passes it) must be read
    // before it is written; qemu-user writes the old action first, so the
    // new one goes over from a copy.
    struct sigaction copy;
    if (action && action == old_action) {
        copy = *action;
        action = &copy;
    }
    return kernel_rt_sigaction(sig, action, old_action, sizeof(sigset_t));
}
