// ppoll and pselect: waiting with a signal mask in force.  The kernel's
// calls take the set's size (8) beside it, and write the time left back
// into the time-out record; the standard calls promise to leave the
// caller's record alone, so the kernel gets a copy on the wrapper's stack.
#include <poll.h>
#include <sys/select.h>
#include <tinyrt.h>

extern "C" int kernel_ppoll(struct pollfd *fds, nfds_t count, struct timespec *timeout,
                            const sigset_t *mask, size_t mask_size);

namespace {
// The kernel's second word beside the set: its size in bytes.
struct mask_and_size {
    const sigset_t *mask;
    size_t size;
};
static_assert(sizeof(mask_and_size) == 8 && sizeof(sigset_t) == 8);

struct timespec *copy_of(const struct timespec *timeout, struct timespec *copy)
{
    if (!timeout)
        return nullptr;
    *copy = *timeout;
    return copy;
}
} // namespace

extern "C" {

int ppoll(struct pollfd *fds, nfds_t count, const struct timespec *timeout, const sigset_t *mask)
{
    struct timespec left;
    return kernel_ppoll(fds, count, copy_of(timeout, &left), mask, sizeof(sigset_t));
}

int pselect(int count, fd_set *read_set, fd_set *write_set, fd_set *error_set,
            const struct timespec *timeout, const sigset_t *mask)
{
    struct timespec left;
    mask_and_size pair = {mask, sizeof(sigset_t)};
    return pselect6(count, read_set, write_set, error_set, copy_of(timeout, &left), &pair);
}

} // extern "C"
