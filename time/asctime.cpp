// The fixed 25-character form of a time, "Sun Sep 16 01:03:52 1973\n",
// which is strftime's %c and a newline in the C locale.
#include <time.h>

namespace {
constexpr size_t asctime_size = 26;
char asctime_buffer[asctime_size];
} // namespace

extern "C" {

// Years past 9999 need more room than the form has: null then.
char *asctime_r(const struct tm *tm, char *buffer)
{
    return strftime(buffer, asctime_size, "%c\n", tm) ? buffer : nullptr;
}

char *ctime_r(const time_t *t, char *buffer)
{
    struct tm tm;
    return localtime_r(t, &tm) ? asctime_r(&tm, buffer) : nullptr;
}

char *asctime(const struct tm *tm)
{
    return asctime_r(tm, asctime_buffer);
}

char *ctime(const time_t *t)
{
    return ctime_r(t, asctime_buffer);
}

}
