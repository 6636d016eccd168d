// glob and globfree.  The pattern is taken a part (between slashes) at a
// time, over the list of paths the parts before it gave: a part with a
// wildcard is matched against the names of each path's folder, any other
// part is appended as it stands.  Paths made of such appended parts are
// only checked at the end, with one lstat each.
#include <dirent.h>
#include <errno.h>
#include <fnmatch.h>
#include <glob.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

namespace {

struct path_list {
    char **v;
    size_t n, room;
};

// Takes s into the list; false (s freed) when there is no memory.
bool take(path_list &l, char *s)
{
    if (s && l.n == l.room) {
        const size_t room = l.room ? 2 * l.room : 16;
        char **v = static_cast<char **>(realloc(l.v, room * sizeof *v));
        if (!v) {
            free(s);
            return false;
        }
        l.v = v, l.room = room;
    }
    if (!s)
        return false;
    l.v[l.n++] = s;
    return true;
}

void drop(path_list &l)
{
    for (size_t i = 0; i < l.n; i++)
        free(l.v[i]);
    free(l.v);
    l = {};
}

// folder, slashes "/" characters, then name: a new heap block.
char *join(const char *folder, size_t slashes, const char *name)
{
    const size_t f = strlen(folder), n = strlen(name);
    char *s = static_cast<char *>(malloc(f + slashes + n + 1));
    if (s) {
        memcpy(s, folder, f);
        memset(s + f, '/', slashes);
        memcpy(s + f + slashes, name, n + 1);
    }
    return s;
}

bool is_folder(const char *path)
{
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// Whether part holds a wildcard; when it holds none, its escapes are
// removed in place.
bool has_wildcard(char *part, bool escapes)
{
    for (const char *p = part; *p; p++) {
        if (escapes && *p == '\\' && p[1])
            p++;
        else if (*p == '*' || *p == '?' || *p == '[')
            return true;
    }
    char *to = part;
    for (const char *p = part; *p; p++) {
        if (escapes && *p == '\\' && p[1])
            p++;
        *to++ = *p;
    }
    *to = 0;
    return false;
}

// The names in strcmp's order, for qsort.
int by_name(const void *a, const void *b)
{
    return strcmp(*static_cast<char *const *>(a), *static_cast<char *const *>(b));
}

} // namespace

extern "C" int glob(const char *pattern, int flags, int (*error)(const char *, int), glob_t *names)
{
    const bool escapes = !(flags & GLOB_NOESCAPE);
    if (!(flags & GLOB_APPEND)) {
        names->gl_pathc = 0;
        names->gl_pathv = nullptr;
    }
    if (!(flags & GLOB_DOOFFS))
        names->gl_offs = 0;

    path_list now{};
    if (!take(now, strdup("")))
        return GLOB_NOSPACE;
    bool listed = true; // every path was read from its folder, so it is there
    int result = 0;
    const char *p = pattern;
    size_t slashes = strspn(p, "/");
    p += slashes;
    while (*p && !result) {
        const char *end = strchrnul(p, '/');
        const size_t after = strspn(end, "/");
        const bool last = !end[after];
        char *part = strndup(p, end - p);
        path_list next{};
        if (!part) {
            result = GLOB_NOSPACE;
        } else if (!has_wildcard(part, escapes)) {
            for (size_t i = 0; i < now.n && !result; i++)
                if (!take(next, join(now.v[i], slashes, part)))
                    result = GLOB_NOSPACE;
            listed = false;
        } else {
            for (size_t i = 0; i < now.n && !result; i++) {
                char *folder = join(now.v[i], slashes, "");
                if (!folder) {
                    result = GLOB_NOSPACE;
                    break;
                }
                DIR *d = opendir(*folder ? folder : ".");
                int failure = errno;
                if (d) {
                    for (;;) {
                        errno = 0; // a stat below may have set it
                        struct dirent *e = readdir(d);
                        if (!e)
                            break;
                        if (fnmatch(part, e->d_name, FNM_PERIOD | (escapes ? 0 : FNM_NOESCAPE)))
                            continue;
                        char *path = join(folder, 0, e->d_name);
                        // Only folders lead on to the next part.
                        const bool maybe = e->d_type == DT_LNK || e->d_type == DT_UNKNOWN;
                        if (path && !last && e->d_type != DT_DIR && !(maybe && is_folder(path))) {
                            free(path);
                            continue;
                        }
                        if (!take(next, path)) {
                            result = GLOB_NOSPACE;
                            break;
                        }
                    }
                    failure = errno;
                    closedir(d);
                }
                // A path that is not there, or not a folder, holds nothing
                // to search: not an error.
                if (!result && failure && failure != ENOENT && failure != ENOTDIR &&
                    ((error && error(*folder ? folder : ".", failure)) || (flags & GLOB_ERR)))
                    result = GLOB_ABORTED;
                free(folder);
            }
            listed = true;
        }
        free(part);
        drop(now);
        now = next;
        p = end + after;
        slashes = after;
    }

    // Paths of a search cut short before its last part are no results.
    if (*p)
        drop(now);

    // The last checks, the slashes that end the pattern (only folders have
    // them) and the marks.
    size_t kept = 0;
    for (size_t i = 0; i < now.n; i++) {
        char *s = now.v[i];
        bool there = true, folder = false;
        if (!listed || slashes || (flags & GLOB_MARK) || !*s) {
            struct stat st;
            if (stat(*s || !slashes ? s : "/", &st) == 0)
                folder = S_ISDIR(st.st_mode);
            else
                there = lstat(s, &st) == 0; // a link to nothing is there too
        }
        if (!there || (slashes && !folder)) {
            free(s);
            continue;
        }
        const size_t add = slashes ? slashes : folder && (flags & GLOB_MARK);
        if (add) {
            char *marked = join(s, add, "");
            free(s);
            if (!marked) {
                result = GLOB_NOSPACE;
                continue;
            }
            s = marked;
        }
        now.v[kept++] = s;
    }
    now.n = kept;
    // The pattern itself when nothing matched and GLOB_NOCHECK asks for it.
    if (now.n == 0 && !result) {
        if (!(flags & GLOB_NOCHECK))
            result = GLOB_NOMATCH;
        else if (!take(now, strdup(pattern)))
            result = GLOB_NOSPACE;
    }
    if (!(flags & GLOB_NOSORT))
        qsort(now.v, now.n, sizeof *now.v, by_name);

    const size_t offs = names->gl_offs, old = names->gl_pathc;
    if (now.n) {
        char **v = static_cast<char **>(realloc(names->gl_pathv, (offs + old + now.n + 1) * sizeof *v));
        if (!v) {
            drop(now);
            return GLOB_NOSPACE;
        }
        if (!names->gl_pathv)
            for (size_t i = 0; i < offs; i++)
                v[i] = nullptr;
        memcpy(v + offs + old, now.v, now.n * sizeof *v);
        v[offs + old + now.n] = nullptr;
        names->gl_pathv = v;
        names->gl_pathc = old + now.n;
    }
    free(now.v);
    return result;
}

extern "C" void globfree(glob_t *names)
{
    if (names->gl_pathv)
        for (size_t i = 0; i < names->gl_pathc; i++)
            free(names->gl_pathv[names->gl_offs + i]);
    free(names->gl_pathv);
    names->gl_pathv = nullptr;
    names->gl_pathc = 0;
}
