// getcwd: the kernel returns the length it stored; the standard call
// returns the buffer.  A null buffer is allocated: of the size given, or
// for size 0 of the most the kernel writes (a page), then cut down to
// the path.
#include <errno.h>
#include <stdlib.h>
#include <unistd.h>

extern "C" int kernel_getcwd(char *buffer, size_t size);

namespace {
constexpr size_t longest_path = 4096;
}

extern "C" char *getcwd(char *buffer, size_t size)
{
    if (buffer)
        return kernel_getcwd(buffer, size) < 0 ? nullptr : buffer;
    char *own = static_cast<char *>(malloc(size ? size : longest_path));
    if (own == nullptr)
        return nullptr;
    const int length = kernel_getcwd(own, size ? size : longest_path);
    if (length < 0) {
        const int error = errno;
        free(own);
        errno = error;
        return nullptr;
    }
    if (size)
        return own;
    char *fitted = static_cast<char *>(realloc(own, static_cast<size_t>(length)));
    return fitted ? fitted : own;
}
