// getpriority: the kernel reports 20 minus the nice value (1 to 40), so
// that no success looks like its error path.  Converted back here, nice
// value -1 and failure both give -1; a caller clears errno to tell them
// apart.
#include <sys/resource.h>

extern "C" int kernel_getpriority(int which, id_t who);

extern "C" int getpriority(int which, id_t who)
{
    int r = kernel_getpriority(which, who);
    return r < 0 ? r : 20 - r;
}
