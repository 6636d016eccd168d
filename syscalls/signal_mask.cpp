// The signal mask through the kernel's rt_ calls, which take the whole
// 8-byte set (all 64 signals) and its size, and write every set they hand
// back in full.
#include <signal.h>

extern "C" {

int kernel_rt_sigprocmask(int how, const sigset_t *set, sigset_t *old_set, size_t set_size);
int kernel_rt_sigpending(sigset_t *set, size_t set_size);
int kernel_rt_sigsuspend(const sigset_t *mask, size_t set_size);

int sigprocmask(int how, const sigset_t *set, sigset_t *old_set)
{
    return kernel_rt_sigprocmask(how, set, old_set, sizeof(sigset_t));
}

int sigpending(sigset_t *set)
{
    return kernel_rt_sigpending(set, sizeof(sigset_t));
}

int sigsuspend(const sigset_t *mask)
{
    return kernel_rt_sigsuspend(mask, sizeof(sigset_t));
}

}
