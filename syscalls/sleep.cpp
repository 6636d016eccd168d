// sleep and usleep over nanosleep, which writes the time left into the
// record it was given.  sleep reports an interruption as the whole
// seconds left; usleep sleeps on through interruptions.
#include <errno.h>
#include <time.h>
#include <unistd.h>

extern "C" {

unsigned int sleep(unsigned int seconds)
{
    struct timespec t = {static_cast<time_t>(seconds), 0};
    if (nanosleep(&t, &t) == 0)
        return 0;
    return errno == EINTR ? static_cast<unsigned int>(t.tv_sec) : ~0U;
}

int usleep(useconds_t microseconds)
{
    struct timespec t = {static_cast<time_t>(microseconds / 1000000),
                         static_cast<long>(microseconds % 1000000 * 1000)};
    int r;
    while ((r = nanosleep(&t, &t)) < 0 && errno == EINTR) {
    }
    return r;
}

} // extern "C"
