// The one-call handler installers.  Each fills one action record, with an
// empty mask, and reads the old action back into it.
//
// signal is bsd_signal: programs written for Linux expect a handler that
// stays installed and system calls that restart after it, which is what
// Linux's own C libraries have always given them.
#include <signal.h>
#include <tinyrt.h>

extern "C" {

sighandler_t install_signal(int sig, sighandler_t handler, unsigned long flags)
{
    struct sigaction action;
    action.sa_handler = handler;
    action.sa_flags = flags;
    action.sa_restorer = nullptr;
    sigemptyset(&action.sa_mask);
    if (sigaction(sig, &action, &action) != 0)
        return SIG_ERR;
    return action.sa_handler;
}

// The handler runs once; the action then falls back to the default.
sighandler_t sysv_signal(int sig, sighandler_t handler)
{
    return install_signal(sig, handler, SA_RESETHAND);
}

// The handler stays; interrupted calls restart.
sighandler_t bsd_signal(int sig, sighandler_t handler)
{
    return install_signal(sig, handler, SA_RESTART);
}

sighandler_t signal(int sig, sighandler_t handler) __attribute__((alias("bsd_signal")));

} // extern "C"
