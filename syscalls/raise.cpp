// raise: the signal goes to the calling process through kill.
#include <signal.h>
#include <unistd.h>

extern "C" int raise(int sig)
{
    return kill(getpid(), sig);
}
