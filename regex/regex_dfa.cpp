// Whether a program matches, without offsets: the threads of the thread
// machine (regex/regexec.cpp) taken as sets, each set a state of a
// deterministic machine that moves on one table look-up a byte.  States
// are made when the scan first needs them and kept with the program for
// the calls after, in a cache of bounded size.
//
// A state's set holds the instructions a thread can stand at: those that
// read a byte, the accept, and the ends of line ($) not yet known to hold
// (that depends on the byte to come).  Whether ^ holds is known when the
// state is made, from the byte before; it is part of the state.  Every
// step also adds the threads of a new start, as the thread machine does
// (unless the pattern is anchored), so the scan answers whether a match
// ends anywhere.  It also learns where a match can start at the earliest:
// after the last byte that left no thread of an earlier start alive, the
// place the thread machine may begin from.
//
// A full cache (32 states, or sets of 2,048 instructions in all) is
// emptied and filled again.  When a call empties it again fewer than 8
// bytes a state (256) after it last did, the pattern makes a new state
// most steps: the scan gives up and the thread machine takes over from
// where a match can start, linear too and cheaper than a state a byte.
// Making a state costs at most the program's size, so the scan is linear
// in the subject either way.
#include <stdlib.h>
#include <string.h>

#include "regex/regex_match.h"

int regex_dfa_states = 32;
unsigned long regex_dfa_gave_up;

namespace regex {

namespace {

// A state's flags.
enum : byte {
    accepts_here = 1, // the accept is in the set: a match ends here
    accepts_at_eol = 2, // the accept is reached through $: a match ends
                        // here if a line ends here
    dead = 4,           // no thread and no start to come
    fresh = 8,          // every thread started at this place
    idle = 16,          // nothing but the threads of a start that has not
                        // read a byte: bytes that no match starts with
                        // lead back here
};

// Instructions in a set at most: the pool holds the sets of all states.
constexpr int pool_room = 2048;
// States a cache holds: 32, some 8.5 KiB with the pool 12.5 KiB (a
// state's table could keep the numbers of 255 in its bytes).
constexpr int most_states = 32;

struct state {
    byte next[256]; // the state after each byte, its number plus 1; 0: not made yet
    byte flags;
    bool bol;              // whether ^ holds here
    unsigned short length; // instructions in the set
    int set; // where the set begins in the pool
};

} // namespace

struct dfa_cache {
    int room, used; // states
    int pool_used;
    int stamp; // marks of the set being made
    int top;   // of the stack
    int n;     // instructions in the set being made
    int start[2]; // the first state, without and with ^ holding; -1 until made
    // The set of a start, without and with ^ holding (-1: not made yet):
    // every step adds it.
    int start_length[2];
    unsigned short *start_set[2];
    unsigned long flushes;
    state *states;
    unsigned short *pool;
    int *mark, *stack;
    unsigned short *list; // the set being made, then (from count on) the
                          // instructions a line end leads to
    unsigned short *fewest; // see fewest_bytes
    bool counted;           // whether fewest is
};

namespace {

struct maker {
    dfa_cache &d;
    const instruction *code;
    const byte_set *sets;
    int count;
    bool anchored;

    [[gnu::always_inline]] void visit(int pc)
    {
        if (d.mark[pc] != d.stamp) {
            d.mark[pc] = d.stamp;
            d.stack[d.top++] = pc;
        }
    }

    void restamp()
    {
        if (++d.stamp == 0) {
            fill_words(d.mark, 0, count);
            d.stamp = 1;
        }
    }

    // The instructions reached from those on the stack without reading a
    // byte, where ^ holds when bol and $ when eol, appended to out.
    int close(unsigned short *out, int n, bool bol, bool eol)
    {
        // Each path is followed to where it stops, a fork's other way
        // kept on the stack.  (The cache's fields in locals: stores
        // through out would make the compiler load them again.)
        int *const mark = d.mark, *const stack = d.stack;
        const int stamp = d.stamp;
        int top = d.top;
        unsigned long steps = 0;
        while (top) {
            for (int pc = stack[--top];;) {
                steps++;
                const instruction &t = code[pc];
                int to = pc + 1; // (record, count: a back-reference never comes here)
                if (t.code == op::byte_is || t.code == op::byte_in || t.code == op::accept ||
                    (t.code == op::line_end && !eol)) {
                    out[n++] = static_cast<unsigned short>(pc);
                    break;
                }
                if (t.code == op::line_start && !bol)
                    break;
                if (t.code == op::fork) {
                    if (mark[t.y] != stamp)
                        mark[t.y] = stamp, stack[top++] = t.y;
                    to = t.x;
                } else if (t.code == op::jump) {
                    to = t.x;
                }
                if (mark[to] == stamp)
                    break;
                mark[to] = stamp;
                pc = to;
            }
        }
        d.top = 0;
        regex_steps += steps;
        return n;
    }

    // The instructions that the line ends of set k (n of them) lead to
    // where a line ends, with ^ as bol says, in list from count on; their
    // number.  The set's own are marked, so that none comes twice.
    int line_ends(const unsigned short *k, int n, bool bol)
    {
        restamp();
        for (int i = 0; i < n; i++)
            d.mark[k[i]] = d.stamp;
        for (int i = 0; i < n; i++)
            if (code[k[i]].code == op::line_end)
                visit(k[i] + 1);
        return close(d.list + count, 0, bol, true);
    }

    // The state of the set in list (d.n of them), made when there is none
    // yet; -1 when it cannot be kept.
    int find(bool bol, byte flags)
    {
        unsigned short *k = d.list;
        const int n = d.n;
        // Sorted, so that each set has one form (Shell's gaps).
        for (int gap = n / 2; gap > 0; gap /= 2)
            for (int i = gap; i < n; i++)
                for (int j = i; j >= gap && k[j - gap] > k[j]; j -= gap) {
                    const unsigned short v = k[j];
                    k[j] = k[j - gap], k[j - gap] = v;
                }
        for (int s = 0; s < d.used; s++) {
            const state &t = d.states[s];
            if (t.length == n && t.bol == bol && (t.flags & fresh) == flags &&
                !memcmp(d.pool + t.set, k, sizeof *k * unsigned(n)))
                return s;
        }
        if (n > pool_room)
            return -1;
        if (d.used == d.room || d.pool_used + n > pool_room) {
            d.used = d.pool_used = 0;
            d.start[0] = d.start[1] = -1;
            d.flushes++;
        }
        state &t = d.states[d.used];
        fill_words(reinterpret_cast<int *>(t.next), 0, sizeof t.next / sizeof(int));
        t.bol = bol;
        t.length = static_cast<unsigned short>(n);
        t.set = d.pool_used;
        memcpy(d.pool + t.set, k, sizeof *k * unsigned(n));
        d.pool_used += n;
        for (int i = 0; i < n; i++) {
            const op o = code[k[i]].code;
            if (o == op::accept)
                flags |= accepts_here;
            else if (o == op::line_end)
                flags |= accepts_at_eol; // for now: it may lead to the accept
        }
        if (flags & accepts_at_eol) {
            flags &= byte(~accepts_at_eol);
            const int e = line_ends(d.pool + t.set, n, bol);
            for (int i = 0; i < e; i++)
                if (code[d.list[count + i]].code == op::accept)
                    flags |= accepts_at_eol;
        }
        if (anchored && n == 0)
            flags |= dead;
        if ((flags & fresh) && !bol && !anchored)
            flags |= idle;
        t.flags = flags;
        return d.used++;
    }

    // The first state, where ^ holds when bol.
    // The set of a start, where ^ holds when bol, made once (before a
    // set that it is added to is begun: this takes the marks).
    void make_start(bool bol)
    {
        if (d.start_length[bol] < 0) {
            restamp();
            visit(0);
            d.start_length[bol] = close(d.start_set[bol], 0, bol, false);
        }
    }

    // Adds it to the set being made.
    void add_start(bool bol)
    {
        const unsigned short *set = d.start_set[bol];
        for (int i = 0, n = d.start_length[bol]; i < n; i++)
            if (d.mark[set[i]] != d.stamp) {
                d.mark[set[i]] = d.stamp;
                d.list[d.n++] = set[i];
            }
    }

    int first(bool bol)
    {
        int &s = d.start[bol];
        if (s < 0) {
            make_start(bol);
            restamp();
            d.n = 0;
            add_start(bol);
            s = find(bol, fresh);
        }
        return s;
    }

    // The state after byte c from state s (newline: REG_NEWLINE).
    int step(int s, byte c, bool newline)
    {
        const state &from = d.states[s];
        const unsigned short *k = d.pool + from.set;
        const int n = from.length;
        // A newline ends a line before it: the threads past $ read it too.
        const bool eol = newline && c == '\n';
        if (!anchored)
            make_start(eol);
        const int ends = eol ? line_ends(k, n, from.bol) : 0;
        restamp();
        for (int i = 0; i < n + ends; i++) {
            const int pc = i < n ? k[i] : d.list[count + i - n];
            const instruction &t = code[pc];
            if ((t.code == op::byte_is || t.code == op::byte_in) && takes(sets, t, c))
                visit(pc + 1);
        }
        const byte flags = d.top ? 0 : fresh;
        d.n = close(d.list, 0, eol, false);
        if (!anchored)
            add_start(eol);
        // (It may empty the cache: from is read no more.)
        return find(eol, flags);
    }
};

} // namespace

size_t dfa_size(int count)
{
    return sizeof(dfa_cache) + sizeof(state) * most_states + 2 * pool_room +
           (2 * sizeof(int) + 5 * sizeof(short)) * unsigned(count);
}

// (The rest is set up at the first call, not by regcomp: a pattern may
// never be run.)
void dfa_prepare(dfa_cache *cache) { cache->room = 0; }

namespace {

void set_up(dfa_cache &d, int count)
{
    const unsigned n = unsigned(count);
    d.stamp = 0;
    d.top = 0;
    d.flushes = 0;
    d.states = reinterpret_cast<state *>(&d + 1);
    d.mark = reinterpret_cast<int *>(d.states + most_states);
    d.stack = d.mark + n;
    d.pool = reinterpret_cast<unsigned short *>(d.stack + n);
    d.list = d.pool + pool_room;
    d.start_set[0] = d.list + 2 * n;
    d.start_set[1] = d.start_set[0] + n;
    d.start_length[0] = d.start_length[1] = -1;
    fill_words(d.mark, 0, count);
    d.fewest = d.start_set[1] + n;
    d.counted = false;
}

// The fewest bytes from each instruction to the accept, or fewer: from
// none, each pass takes the least of the ways on, until a pass changes
// nothing, or for 8 passes (a loop back needs one more each).  Every
// pass keeps each figure at or below the true one, which is all that
// its users need.  (A path reads at most one byte an instruction: no
// figure passes 32,768.)
void count_fewest(const program &g, unsigned short *fewest)
{
    const instruction *code = g.code();
    const int n = g.count;
    for (int pc = 0; pc < n; pc++)
        fewest[pc] = 0;
    for (int pass = 0, changed = 1; changed && pass < 8; pass++) {
        changed = 0;
        for (int pc = n - 2; pc >= 0; pc--) { // (the last is the accept)
            const instruction &t = code[pc];
            const int a = t.code == op::fork || t.code == op::jump ? t.x : pc + 1;
            const int b = t.code == op::fork ? t.y : a;
            const int v = (fewest[a] < fewest[b] ? fewest[a] : fewest[b]) +
                          (t.code == op::byte_is || t.code == op::byte_in);
            changed |= v != fewest[pc];
            fewest[pc] = static_cast<unsigned short>(v);
        }
    }
}

} // namespace

void dfa_scratch(const program &g, int *&ints, unsigned short *&shorts)
{
    dfa_cache &d = *g.cache;
    if (!d.room) {
        set_up(d, g.count);
        d.room = -1; // (set up, and no state made)
    }
    ints = d.mark;
    shorts = d.list;
}

const unsigned short *fewest_bytes(const program &g)
{
    int *ints;
    unsigned short *shorts;
    dfa_scratch(g, ints, shorts);
    dfa_cache &d = *g.cache;
    if (!d.counted)
        count_fewest(g, d.fewest);
    d.counted = true;
    return d.fewest;
}

int dfa_search(const program &g, const byte *text, int flags, int &from)
{
    from = 0;
    const int room = regex_dfa_states < most_states ? regex_dfa_states : most_states;
    if (room <= 0)
        return -1;
    dfa_cache &d = *g.cache;
    if (d.room != room) {
        if (!d.room)
            set_up(d, g.count);
        d.room = room;
        d.used = d.pool_used = 0;
        d.start[0] = d.start[1] = -1;
    }
    const bool newline = flags & REG_NEWLINE;
    maker m{d, g.code(), g.set(), g.count, !newline && g.code()[1].code == op::line_start};
    int s = m.first(!(flags & REG_NOTBOL));
    if (s < 0)
        return -1;
    const unsigned long flushes = d.flushes;
    int flushed_at = 0;
    int pos = 0, result;
    for (;; pos++) {
        const state *t = &d.states[s];
        byte c = text[pos];
        // The states that need no test, a look-up a byte.  (Nothing
        // leads on from the terminator: it ends the loop too.)
        if (!t->flags) {
            while (const int to = t->next[c]) {
                t = &d.states[to - 1];
                c = text[++pos];
                if (t->flags)
                    break;
            }
            s = int(t - d.states);
        }
        if (const byte f = t->flags) {
            if (f & fresh)
                from = pos;
            if (f & accepts_here) {
                result = 1;
                break;
            }
            if (f & idle) {
                // Nothing alive: on to a byte a match can start with (or
                // a line end, for a start that goes through $).
                if (newline)
                    while (!g.first[c] && c != '\n')
                        c = text[++pos];
                else
                    while (!g.first[c])
                        c = text[++pos];
                from = pos;
            }
            if ((f & accepts_at_eol) && (c == 0 ? !(flags & REG_NOTEOL) : newline && c == '\n')) {
                result = 1;
                break;
            }
            if (f & dead) {
                result = 0;
                break;
            }
        }
        if (c == 0) {
            result = 0;
            break;
        }
        int to = t->next[c] - 1;
        if (to < 0) {
            const unsigned long before = d.flushes;
            to = m.step(s, c, newline);
            if (to < 0) {
                result = -1;
                break;
            }
            if (d.flushes != before) {
                // Emptied again soon after the last time: give up.
                if (before != flushes && pos - flushed_at < 8 * room) {
                    regex_dfa_gave_up++;
                    result = -1;
                    break;
                }
                flushed_at = pos;
            } else {
                d.states[s].next[c] = byte(to + 1);
            }
        }
        s = to;
    }
    regex_steps += unsigned(pos);
    return result;
}

} // namespace regex
