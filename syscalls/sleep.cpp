// sleep and usleep over nanosleep, which writes the time left into the
// record it was given.  sleep reports an interruption as the whole
// seconds left; usleep sleeps on through interruptions.
#include <errno.h>
#include <time.h>
#include <unistd.h>

extern "C" {

// More seconds than a time record holds sleep as long as it can say; the
// rest counts as left when the sleep is interrupted.
unsigned int sleep(unsigned int seconds)
{
    constexpr unsigned int longest = 0x7fffffff;
    static_assert(static_cast<time_t>(longest) > 0 && static_cast<time_t>(longest + 1) < 0);
    unsigned int asked = seconds < longest ? seconds : longest;
    struct timespec t = {static_cast<time_t>(asked), 0};
    if (nanosleep(&t, &t) == 0)
        return 0;
    return errno == EINTR ? static_cast<unsigned int>(t.tv_sec) + (seconds - asked) : ~0U;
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
