// system: the command line through /bin/sh -c, waited for.  While the
// shell runs, the caller ignores SIGINT and SIGQUIT (a key at the
// terminal reaches the shell, not both) and holds SIGCHLD back (its
// handler must not reap the child first); the child starts with the
// caller's own dispositions and mask.
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct saved_signals {
    struct sigaction interrupt, quit;
    sigset_t mask;
};

void restore(const saved_signals &saved)
{
    sigaction(SIGINT, &saved.interrupt, nullptr);
    sigaction(SIGQUIT, &saved.quit, nullptr);
    sigprocmask(SIG_SETMASK, &saved.mask, nullptr);
}

} // namespace

extern "C" int system(const char *command)
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    saved_signals saved;
    sigaction(SIGINT, &ignore, &saved.interrupt);
    sigaction(SIGQUIT, &ignore, &saved.quit);
    sigset_t child_signal;
    sigemptyset(&child_signal);
    sigaddset(&child_signal, SIGCHLD);
    sigprocmask(SIG_BLOCK, &child_signal, &saved.mask);

    const pid_t child = fork();
    if (child == 0) {
        restore(saved);
        char *argv[] = {const_cast<char *>("/bin/sh"), const_cast<char *>("-c"),
                        const_cast<char *>(command), nullptr};
        execve("/bin/sh", argv, environ);
        _exit(127);
    }
    int status = -1;
    if (child > 0) {
        // A handled signal may interrupt the wait; any other failure
        // (the child reaped elsewhere) leaves no status to report.
        while (waitpid(child, &status, 0) < 0) {
            if (errno != EINTR) {
                status = -1;
                break;
            }
        }
    }
    restore(saved);
    return status;
}
