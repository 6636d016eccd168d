// The canonical path of a file, found by walking: each component is
// appended to what is resolved so far and looked at with lstat; a
// symbolic link's text replaces it in front of what is still to walk
// (from the root when the text is absolute), and ".." takes the last
// resolved component away.  Nothing is asked of /proc.
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int links_max = 40; // as the kernel allows in one path

// rest := text + rest, within PATH_MAX.  The rest is empty or begins
// with the slash that followed the link's name, so no slash is added: one
// after a link that ends the path would make its target a folder.
bool prepend(char *rest, const char *text, size_t text_length)
{
    size_t rest_length = strlen(rest);
    if (text_length + rest_length >= PATH_MAX)
        return false;
    memmove(rest + text_length, rest, rest_length + 1);
    memcpy(rest, text, text_length);
    return true;
}

int resolve(const char *path, char *out)
{
    char rest[PATH_MAX], link[PATH_MAX];
    size_t length = strlen(path);
    if (length >= PATH_MAX)
        return ENAMETOOLONG;
    memcpy(rest, path, length + 1);
    if (*path == '/')
        strcpy(out, "/");
    else if (!getcwd(out, PATH_MAX))
        return errno;

    int links = 0;
    char *next = rest;
    while (*next) {
        // Take the next component off the front of what is left.
        while (*next == '/')
            next++;
        char *name = next;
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
            ssize_t n = readlink(out, link, sizeof link);
            if (n < 0)
                return errno;
            if ((size_t)n >= sizeof link)
                return ENAMETOOLONG;
            // The link's text goes in front of the rest of the path.
            memmove(rest, next, strlen(next) + 1);
            next = rest;
            if (!prepend(rest, link, (size_t)n))
                return ENAMETOOLONG;
            out[at_root ? 1 : out_length - 1] = 0; // the link's own name goes
            if (link[0] == '/')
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
    char out[PATH_MAX];
    int error = resolve(path, out);
    if (error) {
        errno = error;
        return nullptr;
    }
    if (!resolved)
        return strdup(out);
    return strcpy(resolved, out);
}
