// open, creat and open_cloexec.  Offsets are 64 bits wide throughout, so
// every open carries O_LARGEFILE; the kernel refuses to open a file of
// 2 GiB or more without it.
#include <fcntl.h>
#include <stdarg.h>
#include <tinyrt.h>

extern "C" int kernel_open(const char *path, int flags, mode_t mode);

extern "C" {

// The mode word goes to the kernel whether or not O_CREAT asks for it;
// the kernel reads it only then.
int open(const char *path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    mode_t mode = va_arg(ap, mode_t);
    va_end(ap);
    return kernel_open(path, flags | O_LARGEFILE, mode);
}

int creat(const char *path, mode_t mode)
{
    return open(path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

// A failure to set the flag leaves the descriptor open and returned.
int open_cloexec(const char *path, int flags, mode_t mode)
{
    int fd = open(path, flags, mode);
    if (fd >= 0)
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
}

// The large-file names: the same functions.
int open64(const char *path, int flags, ...) __attribute__((alias("open")));
int creat64(const char *path, mode_t mode) __attribute__((alias("creat")));

} // extern "C"
