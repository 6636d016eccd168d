// Matching with back-references.  What a back-reference matches depends
// on the offsets a path recorded, so two paths at the same instruction no
// longer share a future and the thread machine's merging does not hold.
// Here every path from a start is tried, depth first, and the best match
// by POSIX's rules kept; the first start with a match gives the result.
//
// The paths still to try sit on a stack in one heap block of bounded
// size: when a search needs more, regexec fails with REG_ESPACE.  No
// path goes round a loop twice without reading a byte: one that comes
// back to a fork it passed twice since its last byte ends (a further
// iteration that reads nothing would only count one more, which is never
// better).
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "regex/regex_match.h"

namespace regex {
namespace {

// The paths the stack may hold, and forks one path may pass without
// reading a byte.
constexpr unsigned max_paths = 1u << 16;

struct search {
    const instruction *code;
    const byte_set *sets;
    const unsigned short *tag; // each subexpression's pair
    const byte *text;
    int slots, flags;
    bool icase, any;
    // Each entry: instruction, place, the trail's base and length, then
    // the offsets.
    int *stack;
    unsigned depth, capacity, entry;
    // The forks the path passed; those since its last byte read are the
    // ones from base on.  A path taken up again goes back to the trail it
    // had.
    int *trail;
    unsigned base, trail_length, trail_capacity;
    int *best;
    // Steps left before the search gives up (out_of_space).
    unsigned long long left;
    bool found;
    bool out_of_space;

    int *at(unsigned i) { return stack + i * entry; }

    // Doubles array a of capacity entries of unit ints each (the first
    // time, to first entries), or fails with out_of_space past max_paths.
    bool grow(int *&a, unsigned &capacity, unsigned first, unsigned unit)
    {
        const unsigned c = capacity ? capacity * 2 : first;
        // (unit may be tens of thousands of offsets: the size in 64 bits.)
        const unsigned long long size = 4ull * c * unit;
        void *q = c > max_paths || size > PTRDIFF_MAX ? nullptr : realloc(a, size_t(size));
        if (!q) {
            out_of_space = true;
            return false;
        }
        a = static_cast<int *>(q);
        capacity = c;
        return true;
    }

    bool push(int pc, int pos, const int *o)
    {
        if (depth == capacity && !grow(stack, capacity, 64, entry))
            return false;
        int *e = at(depth++);
        e[0] = pc, e[1] = pos, e[2] = int(base), e[3] = int(trail_length);
        copy_offsets(e + 4, o, slots);
        return true;
    }

    // Whether the path has been at fork pc twice since it last read a
    // byte; if not, remembers it.  Once round a loop reading nothing is
    // allowed: an empty iteration may be what sets a subexpression that a
    // back-reference needs.
    bool circled(int pc)
    {
        int seen = 0;
        for (const int *p = trail + base, *end = trail + trail_length; p < end; p++)
            if (*p == pc && ++seen == 2)
                return true;
        if (trail_length == trail_capacity && !grow(trail, trail_capacity, 16, 1))
            return true;
        trail[trail_length++] = pc;
        return false;
    }

    // Length of what subexpression n matched if it matches again at pos,
    // else -1.  (The text it matched holds no terminator, so the
    // comparison fails where the subject ends first.)
    int again(int n, const int *o, int pos) const
    {
        const int so = o[2 * tag[n]], eo = o[2 * tag[n] + 1];
        if (so < 0 || eo < 0)
            return -1;
        const char *a = reinterpret_cast<const char *>(text + so);
        const char *b = reinterpret_cast<const char *>(text + pos);
        const size_t length = size_t(eo - so);
        return (icase ? strncasecmp(a, b, length) : strncmp(a, b, length)) ? -1 : eo - so;
    }

    // Every path from start.
    void from(int start)
    {
        int *o = best + slots; // the path's offsets
        fill_words(o, -1, slots);
        depth = 0;
        base = trail_length = 0;
        if (!push(0, start, o))
            return;
        while (depth) {
            const int *e = at(--depth);
            int pc = e[0], pos = e[1];
            base = unsigned(e[2]), trail_length = unsigned(e[3]);
            copy_offsets(o, e + 4, slots);
            for (;;) {
                regex_steps++;
                if (!--left) {
                    out_of_space = true;
                    return;
                }
                const instruction &t = code[pc];
                int n = 0; // the bytes the instruction reads
                if (t.code == op::byte_is || t.code == op::byte_in) {
                    if (text[pos] == 0 || !takes(sets, t, text[pos]))
                        break;
                    n = 1;
                } else if (t.code == op::fork) {
                    if (circled(pc) || !push(t.y, pos, o))
                        break;
                    pc = t.x;
                    continue;
                } else if (t.code == op::jump) {
                    pc = t.x;
                    continue;
                } else if (t.code == op::record || t.code == op::count) {
                    if (t.arg < slots)
                        marked(o, t, slots, pos);
                } else if (t.code == op::line_start || t.code == op::line_end) {
                    if (!anchor_holds(t, text, pos, flags))
                        break;
                } else if (t.code == op::same_as) {
                    n = again(t.arg, o, pos);
                    if (n < 0)
                        break;
                } else { // accept
                    if (!found || better(o, best, slots)) {
                        copy_offsets(best, o, slots);
                        found = true;
                    }
                    break;
                }
                if (n > 0)
                    base = trail_length;
                pos += n, pc++;
            }
            if (out_of_space || (found && any))
                return;
        }
    }
};

} // namespace

int backtrack(const program &g, const byte *text, int slots, size_t nmatch, regmatch_t *pmatch,
              int flags, unsigned long long steps)
{
    search s{};
    s.left = steps;
    s.code = g.code();
    s.sets = g.set();
    s.tag = g.tag();
    s.text = text;
    s.slots = slots;
    s.flags = flags;
    s.icase = g.flags & REG_ICASE;
    s.any = nmatch == 0 || (g.flags & REG_NOSUB);
    s.entry = 4 + unsigned(slots);
    s.best = static_cast<int *>(malloc(sizeof(int) * 2 * unsigned(slots)));
    if (!s.best)
        return REG_ESPACE;
    for (int start = 0;; start++) {
        if (g.may_be_empty || (text[start] && g.first[text[start]]))
            s.from(start);
        if (s.found || s.out_of_space || text[start] == 0)
            break;
    }
    const int result = s.out_of_space ? REG_ESPACE : report(g, s.found, s.best, slots, nmatch, pmatch);
    free(s.stack);
    free(s.trail);
    free(s.best);
    return result;
}

} // namespace regex
