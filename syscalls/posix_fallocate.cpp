// posix_fallocate: the kernel's fallocate in its plain mode, with the
// error number as the result instead of in errno.  An interrupted call
// is made again: the standard form has no way to report EINTR.
#include <errno.h>
#include <fcntl.h>

extern "C" int posix_fallocate(int fd, off_t offset, off_t length)
{
    if (offset < 0 || length <= 0)
        return EINVAL;
    int saved = errno, error;
    do
        error = fallocate(fd, 0, offset, length) == 0 ? 0 : errno;
    while (error == EINTR);
    errno = saved;
    return error;
}
