// Named shared-memory objects: files under /dev/shm.  A name is an
// optional "/" and one file name, so that no name reaches outside the
// folder.  A leading "/" stays in the path, where "//" counts as one.
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/mman.h>
#include <tinyrt.h>
#include <unistd.h>

namespace {

constexpr char folder[] = "/dev/shm/";
constexpr size_t folder_length = sizeof folder - 1;
constexpr size_t name_max = 255; // the longest file name the kernel takes

struct shm_path {
    char text[folder_length + 1 + name_max + 1];
};

// The object's path into path; false with errno set for a name that is
// no file name (EINVAL) or too long for one (ENAMETOOLONG).
bool make_path(shm_path &path, const char *name)
{
    const char *file = name[0] == '/' ? name + 1 : name;
    size_t length = strlen(file);
    if (length == 0 || strchr(file, '/') || strcmp(file, ".") == 0 || strcmp(file, "..") == 0) {
        errno = EINVAL;
        return false;
    }
    if (length > name_max) {
        errno = ENAMETOOLONG;
        return false;
    }
    memcpy(path.text, folder, folder_length);
    strcpy(path.text + folder_length, name);
    return true;
}

} // namespace

extern "C" {

int shm_open(const char *name, int flags, mode_t mode)
{
    shm_path path;
    if (!make_path(path, name))
        return -1;
    return open_cloexec(path.text, flags, mode);
}

int shm_unlink(const char *name)
{
    shm_path path;
    if (!make_path(path, name))
        return -1;
    return unlink(path.text);
}

} // extern "C"
