// Taking a blocked signal synchronously, through the kernel's rt_ call
// with the whole 8-byte set.
#include <errno.h>
#include <signal.h>

extern "C" {

int kernel_rt_sigtimedwait(const sigset_t *set, siginfo_t *info, const struct timespec *timeout,
                           size_t set_size);

int sigtimedwait(const sigset_t *set, siginfo_t *info, const struct timespec *timeout)
{
    return kernel_rt_sigtimedwait(set, info, timeout, sizeof(sigset_t));
}

int sigwaitinfo(const sigset_t *set, siginfo_t *info)
{
    return kernel_rt_sigtimedwait(set, info, nullptr, sizeof(sigset_t));
}

// A return of the error number, as POSIX has it; EINTR is not one of
// sigwait's errors, so an interrupted wait waits again.
int sigwait(const sigset_t *set, int *sig)
{
    int saved = errno, taken;
    while ((taken = kernel_rt_sigtimedwait(set, nullptr, nullptr, sizeof(sigset_t))) < 0 &&
           errno == EINTR)
        ;
    int error = taken < 0 ? errno : 0;
    errno = saved;
    if (taken < 0)
        return error;
    *sig = taken;
    return 0;
}

}
