// futimens: utimensat on the descriptor itself, with no path.
#include <sys/stat.h>

extern "C" int futimens(int fd, const struct timespec times[2])
{
    return utimensat(fd, nullptr, times, 0);
}
