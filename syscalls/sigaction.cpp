// sigaction over the kernel's old-style call, whose record puts the mask
// second and holds one word of it (signals 1 to 32).  The library's record
// has the full two-word set last.
//
// An old action read back gets 0 as its set's second word: the kernel
// reports nothing about signals 33 to 64 through this call, and 0 is
// what the library's own calls install for them.
#include <signal.h>

namespace {
struct kernel_sigaction_record {
    void *handler;
    unsigned long mask;
    unsigned long flags;
    void *restorer;
};
static_assert(sizeof(kernel_sigaction_record) == 16);
} // namespace

extern "C" int kernel_sigaction(int sig, const kernel_sigaction_record *action,
                                kernel_sigaction_record *old_action);

extern "C" int sigaction(int sig, const struct sigaction *action, struct sigaction *old_action)
{
    kernel_sigaction_record k_new, k_old;
    if (action)
        k_new = {reinterpret_cast<void *>(action->sa_handler), action->sa_mask.__bits[0],
                 action->sa_flags, reinterpret_cast<void *>(action->sa_restorer)};
    int result = kernel_sigaction(sig, action ? &k_new : nullptr, old_action ? &k_old : nullptr);
    if (result == 0 && old_action) {
        old_action->sa_handler = reinterpret_cast<sighandler_t>(k_old.handler);
        old_action->sa_flags = k_old.flags;
        old_action->sa_restorer = reinterpret_cast<void (*)(void)>(k_old.restorer);
        old_action->sa_mask.__bits[0] = k_old.mask;
        old_action->sa_mask.__bits[1] = 0;
    }
    return result;
}
