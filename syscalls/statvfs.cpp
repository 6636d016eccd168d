// statvfs and fstatvfs: the kernel's file-system status, moved into the
// standard's record.
#include <sys/statfs.h>
#include <sys/statvfs.h>

namespace {

// The kernel marks f_flags as filled in with this bit, which is no flag
// of the mount.
constexpr unsigned int flags_valid = 0x0020;

int convert(int result, const struct statfs &fs, struct statvfs *out)
{
    if (result != 0)
        return result;
    out->f_bsize = fs.f_bsize;
    out->f_frsize = fs.f_frsize ? fs.f_frsize : fs.f_bsize;
    out->f_blocks = fs.f_blocks;
    out->f_bfree = fs.f_bfree;
    out->f_bavail = fs.f_bavail;
    out->f_files = fs.f_files;
    out->f_ffree = fs.f_ffree;
    out->f_favail = fs.f_ffree;
    out->f_fsid = (unsigned int)fs.f_fsid.__val[0];
    out->f_flag = fs.f_flags & ~flags_valid;
    out->f_namemax = fs.f_namelen;
    return 0;
}

} // namespace

extern "C" {

int statvfs(const char *path, struct statvfs *status)
{
    struct statfs fs;
    return convert(statfs(path, &fs), fs, status);
}

int fstatvfs(int fd, struct statvfs *status)
{
    struct statfs fs;
    return convert(fstatfs(fd, &fs), fs, status);
}

}
