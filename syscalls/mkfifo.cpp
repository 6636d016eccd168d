// A FIFO is a node of type S_IFIFO; the mode keeps only its permission
// bits, so no other type can slip in.
#include <fcntl.h>
#include <sys/stat.h>

extern "C" {

int mkfifoat(int dirfd, const char *path, mode_t mode)
{
    return mknodat(dirfd, path, (mode & 07777) | S_IFIFO, 0);
}

int mkfifo(const char *path, mode_t mode) { return mkfifoat(AT_FDCWD, path, mode); }

}
