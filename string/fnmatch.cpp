// Wildcard matching without recursion.  A star remembers where it stands
// and the character it would take next; when the rest of the pattern
// fails, the latest star takes that character and the rest starts again
// after it.  Only the latest star needs remembering: whatever an earlier
// one could take more, the later one can take instead.  No star takes the
// end, a "/" under FNM_PATHNAME or a leading period under FNM_PERIOD; a
// "/" matched there forgets the star at once, and no star stands before a
// leading period.  Each retry starts one
// character further on, so the time is bounded by the pattern's length
// times the string's, and nothing grows with either.
#include <ctype.h>
#include <fnmatch.h>
#include <string.h>

namespace {

using byte = unsigned char;

struct class_name {
    char name[7];
    int (*test)(int);
};
constexpr class_name classes[] = {
    {"alnum", isalnum}, {"alpha", isalpha}, {"blank", isblank}, {"cntrl", iscntrl},
    {"digit", isdigit}, {"graph", isgraph}, {"lower", islower}, {"print", isprint},
    {"punct", ispunct}, {"space", isspace}, {"upper", isupper}, {"xdigit", isxdigit},
};

int fold(int c, bool casefold) { return casefold ? tolower(c) : c; }

// One character of a set at p: a plain one, an escaped one, or "[.c.]" or
// "[=c=]" of one character; the character, and p moved past it.
int set_character(const byte *&p, bool escapes)
{
    if (escapes && p[0] == '\\' && p[1])
        return p += 2, p[-1];
    if (p[0] == '[' && (p[1] == '.' || p[1] == '=') && p[2] && p[3] == p[1] && p[4] == ']')
        return p += 5, p[-3];
    return *p++;
}

constexpr const byte *no_set = nullptr;
const byte bad_class[1] = {0};

// The set after "[" against c: past its closing "]", with hit saying
// whether the set takes c; no_set when no "]" closes it (the "[" is then an
// ordinary character), bad_class for a class name the library does not
// know.  A "]" first in the set is a member, as is a "-" first or last.
const byte *bracket(const byte *p, byte c, int flags, bool &hit)
{
    const bool escapes = !(flags & FNM_NOESCAPE), casefold = flags & FNM_CASEFOLD;
    const bool negated = *p == '!' || *p == '^';
    p += negated;
    hit = false;
    bool unknown = false;
    for (const byte *first = p;; ) {
        if (*p == 0)
            return no_set;
        if (*p == ']' && p != first)
            break;
        if (p[0] == '[' && p[1] == ':') {
            const byte *name = p + 2, *close = name;
            while (*close && !(close[0] == ':' && close[1] == ']'))
                close++;
            if (*close) {
                const class_name *k = classes;
                while (k != classes + sizeof classes / sizeof *classes &&
                       (k->name[0] != *name ||
                        strncmp(k->name, reinterpret_cast<const char *>(name), close - name) ||
                        k->name[close - name]))
                    k++;
                if (k == classes + sizeof classes / sizeof *classes)
                    unknown = true;
                else
                    hit |= k->test(c) != 0;
                p = close + 2;
                continue;
            }
        }
        const int low = set_character(p, escapes);
        int high = low;
        if (p[0] == '-' && p[1] != ']' && p[1] != 0) {
            p++;
            high = set_character(p, escapes);
        }
        hit |= low <= c && c <= high;
        if (casefold)
            hit |= (low <= tolower(c) && tolower(c) <= high) || (low <= toupper(c) && toupper(c) <= high);
    }
    hit ^= negated;
    return unknown ? bad_class : p + 1;
}

} // namespace

extern "C" int fnmatch(const char *pattern, const char *string, int flags)
{
    const bool pathname = flags & FNM_PATHNAME, casefold = flags & FNM_CASEFOLD;
    const bool escapes = !(flags & FNM_NOESCAPE);
    const byte *p = reinterpret_cast<const byte *>(pattern);
    const byte *const start = reinterpret_cast<const byte *>(string);
    const byte *s = start;
    const byte *star = nullptr; // the pattern after the latest star that can take more
    const byte *next = nullptr; // the character it takes if it must

    // A "/" under FNM_PATHNAME, and a period at the start or (under
    // FNM_PATHNAME) after a "/" under FNM_PERIOD, match only a "/" or a
    // period of the pattern, escaped or not.
    auto protected_at = [&](const byte *x) {
        return (pathname && *x == '/') ||
               ((flags & FNM_PERIOD) && *x == '.' && (x == start || (pathname && x[-1] == '/')));
    };

    for (;;) {
        const byte c = *s;
        if (*p == 0) {
            if (c == 0 || ((flags & FNM_LEADING_DIR) && c == '/'))
                return 0;
            goto retry;
        }
        if (*p == '*') {
            // A leading period is matched only by a period that starts
            // the pattern or follows a "/" of it: not after a star.
            if (c == '.' && protected_at(s))
                goto retry;
            while (*p == '*')
                p++;
            star = p;
            next = s;
            continue;
        }
        if (c == 0)
            goto retry;
        {
            bool hit;
            const byte *after;
            if (*p == '?') {
                hit = !protected_at(s);
                after = p + 1;
            } else if (*p == '[' && (after = bracket(p + 1, c, flags, hit)) != no_set) {
                if (after == bad_class)
                    return FNM_NOMATCH;
                hit &= !protected_at(s);
            } else {
                const bool escaped = escapes && *p == '\\';
                if (escaped && p[1] == 0)
                    return FNM_NOMATCH; // a backslash at the end escapes nothing
                hit = fold(p[escaped], casefold) == fold(c, casefold);
                after = p + 1 + escaped;
            }
            if (hit) {
                p = after, s++;
                if (pathname && c == '/')
                    star = nullptr;
                continue;
            }
        }
    retry:
        // The star takes one more character, and the rest of the pattern
        // starts again after it.  A rest that starts with an ordinary
        // character can start only where the string holds that character,
        // so the star takes everything up to there at once.
        if (!star)
            return FNM_NOMATCH;
        {
            const byte first = *star;
            const bool ordinary = first != '?' && first != '[' && first != 0 && !(escapes && first == '\\');
            if (*next == 0 || protected_at(next))
                return FNM_NOMATCH;
            next++;
            if (ordinary) {
                const int want = fold(first, casefold);
                if (!casefold && !pathname && !(flags & FNM_PERIOD))
                    while (*next && *next != want)
                        next++;
                else
                    while (*next && fold(*next, casefold) != want && !protected_at(next))
                        next++;
            }
        }
        s = next;
        p = star;
    }
}
