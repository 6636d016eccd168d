// getcwd: the kernel returns the length it stored; the standard call
// returns the buffer.  Nothing is allocated for a null buffer.
#include <unistd.h>

extern "C" int kernel_getcwd(char *buffer, size_t size);

extern "C" char *getcwd(char *buffer, size_t size)
{
    return kernel_getcwd(buffer, size) < 0 ? nullptr : buffer;
}
