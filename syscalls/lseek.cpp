// lseek: the kernel's _llseek takes the 64-bit offset as two words and
// stores the new position through a pointer.
#include <tinyrt.h>
#include <unistd.h>

extern "C" off_t lseek(int fd, off_t offset, int whence)
{
    off_t position;
    unsigned long long u = static_cast<unsigned long long>(offset);
    if (_llseek(static_cast<unsigned int>(fd), static_cast<unsigned long>(u >> 32),
                static_cast<unsigned long>(u), &position, static_cast<unsigned int>(whence)) < 0)
        return -1;
    return position;
}

// The large-file name: the same function.
extern "C" off_t lseek64(int fd, off_t offset, int whence) __attribute__((alias("lseek")));
