// The processors a process may run on.  The kernel answers with the
// count of bytes of the set it filled; the caller's set is cleared beyond
// them, and success is 0.
#include <sched.h>
#include <string.h>
#include <tinyrt.h>

extern "C" {

int sched_getaffinity(pid_t pid, size_t size, cpu_set_t *set)
{
    int filled = kernel_sched_getaffinity(pid, size, set->__bits);
    if (filled < 0)
        return -1;
    memset((char *)set + filled, 0, size - (size_t)filled);
    return 0;
}

int __sched_cpucount(size_t size, const cpu_set_t *set)
{
    int count = 0;
    for (size_t i = 0; i < size / 4; i++)
        count += __builtin_popcountl(set->__bits[i]);
    return count;
}

}
