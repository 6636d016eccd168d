// prlimit over the kernel's 64-bit call: the limits are 32-bit here, and
// all ones (none) means none in either width.
#include <sys/resource.h>
#include <tinyrt.h>

namespace {

constexpr unsigned long long none64 = ~0ULL;

unsigned long long widen(rlim_t limit) { return limit == RLIM_INFINITY ? none64 : limit; }

rlim_t narrow(unsigned long long limit) { return limit >= RLIM_INFINITY ? RLIM_INFINITY : (rlim_t)limit; }

} // namespace

extern "C" int prlimit(pid_t pid, int resource, const struct rlimit *new_limit, struct rlimit *old_limit)
{
    unsigned long long wanted[2], old[2];
    if (new_limit) {
        wanted[0] = widen(new_limit->rlim_cur);
        wanted[1] = widen(new_limit->rlim_max);
    }
    if (kernel_prlimit64(pid, (unsigned int)resource, new_limit ? wanted : nullptr,
                         old_limit ? old : nullptr) != 0)
        return -1;
    if (old_limit) {
        old_limit->rlim_cur = narrow(old[0]);
        old_limit->rlim_max = narrow(old[1]);
    }
    return 0;
}
