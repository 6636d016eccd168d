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
//
// Two whole paths compare as the thread machine's threads do, but for a
// repetition's iterations: a path's trail also logs the places where the
// iterations after the first began, a chain per repetition back from the
// latest (its index, plus 2, is the count pair's first word), and the
// one whose iterations began at the same places up to one that began
// earlier, or where the other went on, is the better (see better).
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
    // ones from base on.  Between them, for each iteration after the
    // first, the place where it began and the count pair's first word
    // before it, each as -2 - the value (no fork's number).  A path taken
    // up again goes back to the trail it had.  The best's trail is copied
    // with it, and counted says which of the offsets kept are a count's
    // pair (a byte a pair).
    int *trail, *best_trail;
    unsigned base, trail_length, trail_capacity, best_trail_capacity;
    const byte *counted;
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

    bool note(int v)
    {
        if (trail_length == trail_capacity && !grow(trail, trail_capacity, 16, 1))
            return false;
        trail[trail_length++] = v;
        return true;
    }

    // Logs that the repetition of count pair `pair` began an iteration
    // after its first at pos.
    bool began(int *pair, int pos)
    {
        const int at = int(trail_length);
        if (!note(-2 - pos) || !note(-2 - pair[0]))
            return false;
        pair[0] = at + 2;
        return true;
    }

    // How the path's offsets a compare with the best's b: 1 better, -1
    // worse, 0 the same.  For a count pair: both chains are walked from
    // the latest place down, and the path that holds the earliest place
    // the other has not is the worse (at the first iteration where the
    // two differ, its began earlier; or it has one more, which began
    // before the other's ended).
    bool better(const int *a, const int *b) const
    {
        for (int i = 0; i < slots; i += 2) {
            int k = 0;
            if (counted[i / 2] && a[i] >= 0 && b[i] >= 0) {
                // (Both as stored: the later place is the lower.)
                for (int x = a[i] - 2, y = b[i] - 2; x >= 0 || y >= 0;) {
                    const int p = x >= 0 ? trail[x] : -1, q = y >= 0 ? best_trail[y] : -1;
                    if (p <= q)
                        x = -4 - trail[x + 1];
                    if (q <= p)
                        y = -4 - best_trail[y + 1];
                    if (p != q)
                        k = p < q ? -1 : 1;
                }
            } else {
                k = pair_order(a + i, b + i, i == 0);
            }
            if (k)
                return k > 0;
        }
        return false;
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
        return !note(pc);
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
                    if (t.arg < slots) {
                        const bool later = t.code == op::count && t.c && o[t.arg] >= 0;
                        marked(o, t, slots, pos);
                        if (later && !began(o + t.arg, pos))
                            return;
                    }
                } else if (t.code == op::line_start || t.code == op::line_end) {
                    if (!anchor_holds(t, text, pos, flags))
                        break;
                } else if (t.code == op::same_as) {
                    n = again(t.arg, o, pos);
                    if (n < 0)
                        break;
                } else { // accept
                    if (!found || better(o, best)) {
                        if (best_trail_capacity < trail_capacity) {
                            void *q = realloc(best_trail, sizeof(int) * trail_capacity);
                            if (!q) {
                                out_of_space = true;
                                return;
                            }
                            best_trail = static_cast<int *>(q);
                            best_trail_capacity = trail_capacity;
                        }
                        copy_offsets(best, o, slots);
                        if (trail_length)
                            copy_offsets(best_trail, trail, int(trail_length));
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
    s.best = static_cast<int *>(malloc(sizeof(int) * 2 * unsigned(slots) + unsigned(slots) / 2));
    if (!s.best)
        return REG_ESPACE;
    byte *counted = reinterpret_cast<byte *>(s.best + 2 * slots);
    mark_counts(g, slots, counted);
    s.counted = counted;
    for (int start = 0;; start++) {
        if (g.may_be_empty || (text[start] && g.first[text[start]]))
            s.from(start);
        if (s.found || s.out_of_space || text[start] == 0)
            break;
    }
    const int result = s.out_of_space ? REG_ESPACE : report(g, s.found, s.best, slots, nmatch, pmatch);
    free(s.stack);
    free(s.trail);
    free(s.best_trail);
    free(s.best);
    return result;
}

} // namespace regex
