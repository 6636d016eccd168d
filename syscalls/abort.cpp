// abort: SIGABRT is unblocked first, so that a blocked one cannot keep the
// process alive; the handler is left in place, so that a caught SIGABRT
// runs the program's handler.  If control comes back (the handler
// returned, or SIGABRT is ignored), the process ends with status 255.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

extern "C" [[noreturn]] void abort(void)
{
    sigset_t only_abort = {{1UL << (SIGABRT - 1), 0}};
    sigprocmask(SIG_UNBLOCK, &only_abort, nullptr);
    raise(SIGABRT);
    _exit(255);
}
