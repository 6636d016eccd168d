// The last component of a path and the path of its folder, in place:
// trailing slashes are cut by writing a terminator over the first of
// them, and nothing is written when nothing needs cutting.
#include <libgen.h>
#include <string.h>

namespace {

char dot[] = ".";

// The length of p without its trailing slashes; a path of slashes only
// keeps one.
size_t without_trailing_slashes(const char *p, size_t n)
{
    while (n > 1 && p[n - 1] == '/')
        n--;
    return n;
}

char *cut(char *p, size_t n)
{
    if (p[n])
        p[n] = 0;
    return p;
}

} // namespace

extern "C" {

char *basename(char *path)
{
    if (!path || !*path)
        return dot;
    size_t end = without_trailing_slashes(path, strlen(path));
    if (end == 1 && path[0] == '/')
        return cut(path, 1);
    size_t start = end;
    while (start && path[start - 1] != '/')
        start--;
    return cut(path, end) + start;
}

char *dirname(char *path)
{
    if (!path || !*path)
        return dot;
    size_t n = without_trailing_slashes(path, strlen(path));
    if (n == 1 && path[0] == '/')
        return cut(path, 1);
    while (n && path[n - 1] != '/')
        n--;
    if (!n)
        return dot;
    return cut(path, without_trailing_slashes(path, n));
}

}
