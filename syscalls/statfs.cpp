// statfs and fstatfs: the kernel's 64-bit calls also take the record's
// size, which tells them which layout to fill.
#include <sys/statfs.h>

extern "C" {
int kernel_statfs64(const char *path, unsigned long size, struct statfs *status);
int kernel_fstatfs64(int fd, unsigned long size, struct statfs *status);

int statfs(const char *path, struct statfs *status)
{
    return kernel_statfs64(path, sizeof *status, status);
}

int fstatfs(int fd, struct statfs *status)
{
    return kernel_fstatfs64(fd, sizeof *status, status);
}

// The large-file names: the same functions.  (The header's macro that
// makes struct statfs64 struct statfs would rename the first one too.)
#undef statfs64
int statfs64(const char *path, struct statfs *status) __attribute__((alias("statfs")));
int fstatfs64(int fd, struct statfs *status) __attribute__((alias("fstatfs")));

} // extern "C"

static_assert(sizeof(struct statfs) == 88);
