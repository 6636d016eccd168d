// The wait family: every member is wait4 with some arguments fixed.
#include <sys/wait.h>

extern "C" {

pid_t wait(int *status)
{
    return wait4(-1, status, 0, nullptr);
}

pid_t wait3(int *status, int options, struct rusage *usage)
{
    return wait4(-1, status, options, usage);
}

pid_t waitpid(pid_t pid, int *status, int options)
{
    return wait4(pid, status, options, nullptr);
}

} // extern "C"
