// The canonical path of a file, found by walking: each component is
// appended to what is resolved so far and looked at with lstat; a
// symbolic link's text replaces it in front of what is still to walk
// (from the root when the text is absolute), and ".." takes the last
// resolved component away.  Nothing is asked of /proc.
//
// The result is built in the caller's buffer (or a heap block of
// PATH_MAX for a null one), and what is still to walk is read from the
// caller's path until a link is met; only then does it move to a heap
// block of PATH_MAX, so the stack holds no path at all.
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int links_max = 40; // as the kernel allows in one path

// rest := the text of the link at out + rest, in buffer, within
// PATH_MAX.  The rest is empty or begins with the slash that followed
// the link's name, so no slash is added: one after a link that ends the
// path would make its target a folder.  The rest moves to the end of
// the buffer and the link is read in front of it, one byte beyond the
// room it has: a text that fills that byte too is too long (and may
// have been cut), and the byte it covered is put back.
int follow(const char *out, char *buffer, const char *rest)
{
    size_t rest_length = strlen(rest);
    size_t room = PATH_MAX - 1 - rest_length;
    memmove(buffer + room, rest, rest_length + 1);
    char covered = buffer[room];
    ssize_t n = readlink(out, buffer, room + 1);
    if (n < 0)
        return errno;
    if ((size_t)n > room)
        return ENAMETOOLONG;
    buffer[room] = covered;
    memmove(buffer + n, buffer + room, rest_length + 1);
    return 0;
}

int resolve(const char *path, char *out, char *&buffer)
{
    if (strlen(path) >= PATH_MAX)
        return ENAMETOOLONG;
    if (*path == '/')
        strcpy(out, "/");
    else if (!getcwd(out, PATH_MAX))
        return errno;

    int links = 0;
    const char *next = path;
    while (*next) {
        // Take the next component off the front of what is left.
        while (*next == '/')
            next++;
        const char *name = next;
        while (*next && *next != '/')
            next++;
        size_t name_length = (size_t)(next - name);
        if (name_length == 0 || (name_length == 1 && name[0] == '.'))
            continue;
        size_t out_length = strlen(out);
        if (name_length == 2 && name[0] == '.' && name[1] == '.') {
            char *slash = strrchr(out, '/');
            slash[slash == out] = 0; // the root stays
            continue;
        }
        bool at_root = out_length == 1;
        if (out_length + !at_root + name_length >= PATH_MAX)
            return ENAMETOOLONG;
        if (!at_root)
            out[out_length++] = '/';
        memcpy(out + out_length, name, name_length);
        out[out_length + name_length] = 0;

        struct stat st;
        if (lstat(out, &st) != 0)
            return errno;
        if (S_ISLNK(st.st_mode)) {
            if (++links > links_max)
                return ELOOP;
            if (!buffer && !(buffer = static_cast<char *>(malloc(PATH_MAX))))
                return ENOMEM;
            // The link's text goes in front of the rest of the path.
            if (int error = follow(out, buffer, next))
                return error;
            next = buffer;
            out[at_root ? 1 : out_length - 1] = 0; // the link's own name goes
            if (*buffer == '/')
                strcpy(out, "/");
        } else if (!S_ISDIR(st.st_mode) && *next) {
            return ENOTDIR;
        }
    }
    return 0;
}

} // namespace

extern "C" char *realpath(const char *path, char *resolved)
{
    if (!path) {
        errno = EINVAL;
        return nullptr;
    }
    if (!*path) {
        errno = ENOENT;
        return nullptr;
    }
    char *out = resolved ? resolved : static_cast<char *>(malloc(PATH_MAX));
    if (!out)
        return nullptr;
    char *buffer = nullptr;
    int error = resolve(path, out, buffer);
    free(buffer);
    if (error) {
        if (!resolved)
            free(out);
        errno = error;
        return nullptr;
    }
    if (!resolved) {
        // Give back what the result does not use.
        char *fitted = static_cast<char *>(realloc(out, strlen(out) + 1));
        if (fitted)
            out = fitted;
    }
    return out;
}
