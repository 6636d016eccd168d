// The calling process's own group, through the calls that take a pid.
#include <unistd.h>

extern "C" {

int setpgrp(void)
{
    return setpgid(0, 0);
}

pid_t getpgrp(void)
{
    return getpgid(0);
}

} // extern "C"
