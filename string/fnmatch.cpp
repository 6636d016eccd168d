// Wildcard matching without recursion.  A star remembers where it stands
// and the character it would take next; when the rest of the pattern
// fails, the latest star takes that character and the rest starts again
// after it.  Only the latest star needs remembering: whatever an earlier
// one could take more, the later one can take instead.  No star takes the
// end or, under FNM_PATHNAME, a "/"; a "/" matched there forgets the star
// at once.  Each retry starts one character further on, so the time is
// bounded by the pattern's length times the string's, and nothing grows
// with either.
#include <fnmatch.h>

namespace {

using byte = unsigned char;

// The set after "[" against c: past its closing "]" when the set takes c;
// null when it does not, or when the pattern ends inside it.  A "]" first
// in the set closes it, so "[]" is empty; x-y is a range whatever y is.
const byte *bracket_match(const byte *p, byte c)
{
    const bool negated = *p == '!';
    if (negated)
        p++;
    bool hit = false;
    for (;;) {
        const byte x = *p;
        if (x == 0)
            return nullptr;
        if (x == ']')
            break;
        if (p[1] == '-') {
            const byte y = p[2];
            if (y == 0)
                return nullptr;
            hit |= x <= c && c <= y;
            p += 3;
        } else {
            hit |= x == c;
            p++;
        }
    }
    return hit != negated ? p + 1 : nullptr;
}

} // namespace

extern "C" int fnmatch(const char *pattern, const char *string, int flags)
{
    const bool pathname = flags & FNM_PATHNAME;
    const bool escapes = !(flags & FNM_NOESCAPE);
    // A period is protected at the start of the string, and after the
    // periods and slashes that open it when they were matched literally.
    bool period = flags & FNM_PERIOD;

    const byte *p = reinterpret_cast<const byte *>(pattern);
    const byte *s = reinterpret_cast<const byte *>(string);
    const byte *star = nullptr; // the latest star that can take more
    const byte *next = nullptr;  // the character it takes if it must

    for (;;) {
        const byte c = *s;
        if (pathname && c == '/') {
            while (*p == '*')
                p++;
            if (*p != '/')
                goto retry;
            p++, s++;
            star = nullptr;
            continue;
        }
        if (period && c == '.') {
            if (*p != '.')
                goto retry;
            p++, s++;
            continue;
        }
        period = false;
        if (escapes && *p == '\\') {
            if (p[1] == 0 || p[1] != c)
                goto retry;
            p += 2, s++;
            continue;
        }
        if (c == 0) {
            while (*p == '*')
                p++;
            if (*p == 0)
                return 0;
            goto retry;
        }
        if (*p == '*') {
            star = p++;
            next = s;
            continue;
        }
        if (*p == '[') {
            p = bracket_match(p + 1, c);
            if (!p)
                goto retry;
            s++;
            continue;
        }
        if (*p == '?' || *p == c) {
            p++, s++;
            continue;
        }
    retry:
        // The star takes one more character (never the end, nor a "/"
        // under FNM_PATHNAME), and the rest of the pattern starts again
        // after it.  A rest that starts with an ordinary character can
        // start only where the string holds that character, so the star
        // takes everything up to there at once.
        if (!star)
            return FNM_NOMATCH;
        const byte first = star[1];
        const bool ordinary = first != '*' && first != '?' && first != '[' && first != 0 &&
                              !(escapes && first == '\\');
        do {
            if (*next == 0 || (pathname && *next == '/'))
                return FNM_NOMATCH;
            next++;
        } while (ordinary && *next != first);
        s = next;
        p = star + 1;
    }
}
