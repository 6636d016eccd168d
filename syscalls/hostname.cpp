// gethostname and getdomainname: one field of the system-name record.  A
// buffer too short for the name and its NUL is refused with EINVAL and
// left untouched, rather than filled with a name cut short.
#include <errno.h>
#include <string.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {
using field = char (utsname::*)[65];

int copy_name(char *buffer, size_t length, field which)
{
    struct utsname names;
    if (uname(&names) < 0)
        return -1;
    const char *name = names.*which;
    size_t size = strlen(name) + 1;
    if (length < size) {
        errno = EINVAL;
        return -1;
    }
    memcpy(buffer, name, size);
    return 0;
}
} // namespace

extern "C" {

int gethostname(char *buffer, size_t length)
{
    return copy_name(buffer, length, &utsname::nodename);
}

int getdomainname(char *buffer, size_t length)
{
    return copy_name(buffer, length, &utsname::domainname);
}

} // extern "C"
