// killpg: a signal to every process of a group is kill of the negated
// group id; a negative group would turn into a single process, so it is
// refused.
#include <errno.h>
#include <signal.h>

extern "C" int killpg(pid_t pgrp, int sig)
{
    if (pgrp < 0) {
        errno = EINVAL;
        return -1;
    }
    return kill(-pgrp, sig);
}
