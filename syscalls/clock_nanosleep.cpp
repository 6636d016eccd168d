// clock_nanosleep returns its error number instead of setting errno.
#include <errno.h>
#include <time.h>

extern "C" {

int kernel_clock_nanosleep(clockid_t clock, int flags, const struct timespec *request,
                           struct timespec *remaining);

int clock_nanosleep(clockid_t clock, int flags, const struct timespec *request,
                    struct timespec *remaining)
{
    int saved = errno;
    if (kernel_clock_nanosleep(clock, flags, request, remaining) == 0)
        return 0;
    // The error number must be taken before the caller's errno is put back; in the other order
    // this would return the old errno instead of the failure.
    int error = errno;
    errno = saved;
    return error;
}

}
