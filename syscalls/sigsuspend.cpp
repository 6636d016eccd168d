// The kernel's sigsuspend takes the mask word itself, signals 1 to 32; the
// standard call takes a set.  Pass the set's first word.
#include <signal.h>

extern "C" int kernel_sigsuspend(unsigned long mask);

extern "C" int sigsuspend(const sigset_t *set)
{
    return kernel_sigsuspend(set->__bits[0]);
}
