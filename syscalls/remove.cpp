// remove: unlink, and rmdir only when unlink says the path is a
// directory.  Every other failure of unlink is the result.
#include <errno.h>
#include <stdio.h>
#include <unistd.h>

extern "C" int remove(const char *path)
{
    int r = unlink(path);
    if (r < 0 && errno == EISDIR)
        return rmdir(path);
    return r;
}
