// The effective ids alone: the real one stays (-1 means "unchanged").
#include <unistd.h>

extern "C" {

int seteuid(uid_t uid)
{
    return setreuid(static_cast<uid_t>(-1), uid);
}

int setegid(gid_t gid)
{
    return setregid(static_cast<gid_t>(-1), gid);
}

} // extern "C"
