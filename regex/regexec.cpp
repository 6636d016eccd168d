// regexec: runs a compiled program (regex/regex_program.h) over a
// subject, all of its threads at once, one step per byte.
//
// A thread is an instruction and the offsets its path recorded.  Each
// step keeps at most one thread per instruction (none at those followed
// on the way, see follow): when two paths reach the same instruction at
// the same place they have the same future, so the one whose offsets
// POSIX prefers is kept (an earlier start, then a longer end,
// subexpression by subexpression from the whole match on) and the other
// dropped.  A thread that improves on one already there takes its place
// and is followed again.  Threads of a later start lose to any of an
// earlier one, so the first match found fixes the start, and the run goes
// on only while threads of that start are alive: the match is the
// leftmost, and among those the longest.  Where a repetition's
// iterations could split the text more than one way, what decides is a
// rank the threads share, made again after each byte (see rank), which
// stands for all the places where their iterations began.
//
// Time is the program's size times the subject's length (times the
// offsets kept, and the repetitions), and memory the program's size;
// nothing recurses.
// Back-references are run by regex/regex_backtrack.cpp.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "regex/regex_match.h"

unsigned long regex_steps;
int regex_every_path;

namespace regex {

namespace {

// Whether offsets a are better than b (slots of them) by POSIX's rules:
// the whole match's pair, then each subexpression's and repetition's in
// turn, by pair_order.  In place in offer's hot path, which then needs no
// frame of its own.
[[gnu::always_inline]] inline bool prefers(const int *a, const int *b, int slots)
{
    for (int i = 0; i < slots; i += 2)
        if (const int k = pair_order(a + i, b + i, i == 0))
            return k > 0;
    return false;
}

} // namespace

bool anchor_holds(const instruction &t, const byte *text, int pos, int flags)
{
    if (t.code == op::line_start) {
        if (pos == 0)
            return !(flags & REG_NOTBOL);
        return (flags & REG_NEWLINE) && text[pos - 1] == '\n';
    }
    if (text[pos] == 0)
        return !(flags & REG_NOTEOL);
    return (flags & REG_NEWLINE) && text[pos] == '\n';
}

void marked(int *o, const instruction &t, int slots, int pos) { mark(o, t, slots, pos); }

bool mark_counts(const program &g, int slots, byte *counted)
{
    bool any = false;
    memset(counted, 0, unsigned(slots) / 2);
    for (const instruction *t = g.code(), *end = t + g.count; t < end; t++)
        if (t->code == op::count && t->arg < slots)
            counted[t->arg / 2] = 1, any = true;
    return any;
}

void fill_words(int *to, int v, int n)
{
    to--;
    do
        *++to = v;
    while (--n);
}

namespace {

struct machine {
    const instruction *code;
    const byte_set *sets;
    const byte *text;
    int slots;
    int flags; // regexec's, and REG_NEWLINE from regcomp
    bool any;  // whether any match will do (no offsets wanted)
    // Whether a match can only start at the subject's start: the pattern
    // begins with ^ (right after the record of the start), and ^ matches
    // nowhere else without REG_NEWLINE.
    bool anchored;
    // Two generations of threads, now and after the next byte: the
    // offsets of each instruction's thread, the place (-1: none) where an
    // instruction last took a thread, the consuming instructions that did.
    struct generation {
        int *offsets, *seen, *listed;
        int length;
    } gen[2];
    // The instructions whose threads still have to be followed, and for
    // each instruction whether it is not among them (nonzero: idle).
    int *pending;
    // For each instruction, the first from it on that does something
    // with the offsets kept: records and counts of offsets not kept, and
    // jumps forward, are passed over.
    int *live;
    byte *idle;
    // For each instruction, 1 when it is followed on the way (see
    // follow): it has one way in and reads no byte.
    byte *through;
    int top;
    int *scratch;
    // Threads that cannot reach the accept before the subject's end (of
    // length bytes) are dropped: for each instruction the fewest bytes
    // that takes.
    const unsigned short *fewest;
    int length;
    // Which pairs of the offsets kept are a count's (a byte a pair; see
    // rank), whether any is, and room to rank them: 2 words an
    // instruction, and 2 more.
    byte *counted;
    bool counts;
    int *buckets;
    // The best match found so far (nullptr: none), where the accept
    // keeps it: a thread only takes its place there by being better (see
    // offer).
    const int *best;

    // Offers a thread with offsets o to instruction pc of generation g,
    // at place pos (pc is one that live maps to itself).
    void offer(generation &g, int pc, const int *o, int pos)
    {
        regex_steps++;
        if ((best && o[0] > best[0]) || pos + fewest[pc] > length)
            return;
        int *d = g.offsets + pc * slots;
        const op code_pc = code[pc].code;
        if (g.seen[pc] == pos) {
            if (!prefers(o, d, slots))
                return;
        } else {
            g.seen[pc] = pos;
            if (code_pc == op::byte_is || code_pc == op::byte_in)
                g.listed[g.length++] = pc;
        }
        // A thread that reaches the accept is better than the best: it
        // does not start later (see above), it ends later than any match
        // of a step before (the record of the end comes right before the
        // accept), and it beat any that ended here.
        if (code_pc == op::accept)
            best = d;
        else if (code_pc != op::byte_is && code_pc != op::byte_in && idle[pc]) {
            idle[pc] = 0;
            pending[top++] = pc;
        }
        // Last, so that the call ends offer and offer calls nothing else.
        copy_offsets(d, o, slots);
    }

    // Follows the threads offered to generation g at pos through every
    // instruction that reads no byte.
    //
    // An instruction whose one way in is the last that another leads to
    // holds no thread: it is followed on the way.  The thread would have
    // been taken up next anyway (pending is last in, first out), and it
    // would only have been compared with what came the same way before.
    // A thread it would drop loses again wherever it leads, as what it
    // does keeps the order of the threads that meet there: a fork, jump
    // or anchor changes no offset, a record or a first count sets a pair
    // that is the same in all of them (one pass per iteration of what
    // encloses it, each of which clears it), and a new iteration clears
    // the pairs inside and keeps the order of the counts, but for a
    // thread with no iteration yet against one with some; that one
    // started as the same offsets, came first, and was passed on.
    void follow(generation &g, int pos)
    {
        while (top) {
            const int pc = pending[--top];
            idle[pc] = 1;
            // Marks work on a copy: an offer on the way may come back
            // here.
            copy_offsets(scratch, g.offsets + pc * slots, slots);
            pass(g, pc, pos);
        }
    }

    // Follows the thread in scratch from instruction pc on, at place pos
    // of generation g, through the instructions on the way.
    void pass(generation &g, int pc, int pos)
    {
        for (;;) {
            const instruction &t = code[pc];
            int to = pc + 1;
            if (t.code == op::record || t.code == op::count) {
                // (Of offsets kept: live passes over the others.)
                mark(scratch, t, slots, pos);
            } else if (t.code == op::fork) {
                offer(g, live[t.x], scratch, pos);
                to = t.y;
            } else if (t.code == op::jump) {
                to = t.x;
            } else { // an anchor
                if (!anchor_holds(t, text, pos, flags))
                    return;
            }
            to = live[to];
            if (through[to] != 1)
                return offer(g, to, scratch, pos);
            pc = to;
        }
    }

    // Ranks each repetition's iterations among the threads of generation
    // g, once every thread has had its steps at this place.  A thread's
    // rank so far, then whether it began no iteration here, order the
    // threads as the places where their iterations began do, from the
    // first on: one that began an iteration here ended the one before
    // here, where one still in it will make it longer.  The ranks are
    // made dense again (so that none passes the threads' number) and the
    // counts start again.  Threads that meet compare ranks of one ranking
    // or, entered into the repetition at the same place, ranks that began
    // there as first_rank.
    void rank(generation &g)
    {
        for (int c = 2; c < slots; c += 2) {
            if (!counted[c / 2])
                continue;
            // Three rounds over the threads: the highest rank, and whether
            // any began an iteration here (if none did, the order stands);
            // each key marked; each rank replaced by its key's place.
            int top = 0;
            bool begun = false;
            for (int round = 0; round < 3; round++) {
                const int keys = 2 * top + 2;
                if (round == 1) {
                    if (!begun)
                        break;
                    fill_words(buckets, 0, keys);
                } else if (round == 2) {
                    for (int k = 0, r = first_rank; k < keys; k++)
                        if (buckets[k])
                            buckets[k] = r++;
                }
                for (int i = 0; i < g.length; i++) {
                    int *pair = g.offsets + g.listed[i] * slots + c;
                    if (pair[0] < 0)
                        continue;
                    const bool still = pair[1] == count_base;
                    const int key = 2 * pair[0] + still;
                    if (round == 0) {
                        top = pair[0] > top ? pair[0] : top;
                        begun |= !still;
                    } else if (round == 1) {
                        buckets[key] = 1;
                    } else {
                        pair[0] = buckets[key], pair[1] = count_base;
                    }
                }
            }
        }
    }

    void start(generation &g, int pos)
    {
        fill_words(scratch, -1, slots);
        offer(g, 0, scratch, pos); // (the record of the start is kept)
        follow(g, pos);
    }

    // From place `from` on, where a match may start at the earliest.
    void run(const program &g, int from)
    {
        generation *now = gen;
        for (int pos = from;; pos++) {
            if (!best && (pos == 0 || !anchored)) {
                // (An anchored pattern gets here only when it may start
                // at place 0: threads saw to that.)
                if (now->length == 0 && !g.may_be_empty) {
                    // No thread alive: skip to a byte a match can start with.
                    while (!g.first[text[pos]])
                        pos++;
                    if (!text[pos])
                        return;
                }
                start(*now, pos);
            }
            if (best && any)
                return;
            const byte c = text[pos];
            if (c == 0 || (now->length == 0 && (best || anchored)))
                return;
            if (now->length == 0)
                continue; // no thread to step
            if (counts)
                rank(*now);
            generation *const next = now == gen ? gen + 1 : gen;
            next->length = 0;
            // (offer lists only in generation next.)
            for (const int *l = now->listed, *end = l + now->length; l < end; l++)
                if (takes(sets, code[*l], c))
                    offer(*next, live[*l + 1], now->offsets + *l * slots, pos + 1);
            follow(*next, pos + 1);
            now = next;
        }
    }
};

} // namespace

namespace {

// The offsets to keep: two for the whole match and two for each
// subexpression the caller wants or a back-reference needs.
int slots_wanted(const program &g, size_t nmatch)
{
    // Pairs are numbered in the order of the subexpressions: the last
    // pair is the later one's of the last wanted and the last referred to.
    size_t last = (g.flags & REG_NOSUB) || nmatch == 0 ? 0 : nmatch - 1;
    if (last > size_t(g.groups))
        last = size_t(g.groups);
    if (last < size_t(g.last_reference))
        last = size_t(g.last_reference);
    return 2 * (g.tag()[last] + 1);
}

} // namespace

int report(const program &g, bool found, const int *best, int slots, size_t nmatch, regmatch_t *pmatch)
{
    if (!found)
        return REG_NOMATCH;
    if (g.flags & REG_NOSUB)
        return 0;
    const unsigned short *tag = g.tag();
    const size_t groups = size_t(g.groups);
    for (size_t i = 0; i < nmatch; i++) {
        const int t = i <= groups ? 2 * tag[i] : slots;
        regoff_t so = -1, eo = -1;
        if (t < slots && best[t] >= 0 && best[t + 1] >= 0)
            so = best[t], eo = best[t + 1];
        pmatch[i].rm_so = so, pmatch[i].rm_eo = eo;
    }
    return 0;
}

} // namespace regex

using namespace regex;

namespace {

// What threads returns when its block cannot be had.
constexpr int no_room = -1;

// The thread machine's run, in one block: for each generation the
// offsets and the list, the pending stack, the map of instructions passed
// over, the scratch offsets, the ranks' buckets, then what starts set to
// all ones: the marks of each generation (-1, no place) and the idle
// flags (bytes, in whole words); then the ways into each instruction and
// the count pairs.  flags are the line rules', as for
// backtrack.
int threads(const program &g, const byte *text, int from, int slots, size_t nmatch, regmatch_t *pmatch,
            int flags)
{
    // No need to set anything up to find that an anchored pattern does
    // not match a subject that does not begin right (grep's '^name' over
    // most lines).
    const bool anchored = !(g.flags & REG_NEWLINE) && g.code()[1].code == op::line_start;
    if (anchored && !g.may_be_empty && !g.first[*text])
        return REG_NOMATCH;
    const unsigned n = unsigned(g.count), s = unsigned(slots);
    const unsigned idle_words = (n + sizeof(int) - 1) / sizeof(int);
    // Thousands of subexpressions, all wanted, make a block beyond the
    // address space: its size in 64 bits.
    const unsigned long long size =
        sizeof(int) * (2ull * n * s + 8 * n + s + 2 + idle_words) + n + s / 2;
    int *p = size > PTRDIFF_MAX ? nullptr : static_cast<int *>(malloc(size_t(size)));
    if (!p)
        return no_room;
    int *const block = p;
    // (Set field by field: value-initialising the whole would clear it a
    // byte at a time.)
    machine m;
    m.gen[0].length = m.gen[1].length = 0;
    m.top = 0;
    m.best = nullptr;
    m.code = g.code();
    m.sets = g.set();
    m.text = text;
    m.slots = slots;
    m.flags = flags;
    m.any = nmatch == 0 || (g.flags & REG_NOSUB); // (and so slots is 2)
    m.anchored = anchored;
    m.fewest = fewest_bytes(g);
    m.length = int(strlen(reinterpret_cast<const char *>(text)));
    for (int i = 0; i < 2; i++) {
        m.gen[i].offsets = p, p += n * s;
        m.gen[i].listed = p, p += n;
    }
    m.pending = p, p += n;
    m.live = p, p += n;
    m.scratch = p, p += s;
    m.buckets = p, p += 2 * n + 2;
    m.gen[0].seen = p, p += n;
    m.gen[1].seen = p, p += n;
    m.idle = reinterpret_cast<byte *>(p);
    m.through = m.idle + sizeof(int) * idle_words;
    m.counted = m.through + n;
    fill_words(m.gen[0].seen, -1, int(2 * n + idle_words));
    for (int pc = int(n) - 1; pc >= 0; pc--) {
        const instruction &t = m.code[pc];
        int to = pc;
        if (t.code == op::jump && t.x > pc)
            to = t.x;
        else if ((t.code == op::record || t.code == op::count) && t.arg >= slots)
            to = pc + 1;
        m.live[pc] = to == pc ? pc : m.live[to];
        // Those that must hold their threads (they read a byte, or keep
        // the best) count as having two ways in already.  (The first, the
        // record of the start, is the way on of none: the expression
        // comes after it.)
        const bool holds = t.code == op::byte_is || t.code == op::byte_in || t.code == op::accept;
        m.through[pc] = holds ? 2 : 0;
    }
    m.counts = mark_counts(g, slots, m.counted);
    // The ways into each instruction (2: more than one).
    for (int pc = 0; pc < int(n); pc++) {
        const instruction &t = m.code[pc];
        if (m.live[pc] != pc || t.code == op::accept)
            continue;
        int to = t.code == op::fork || t.code == op::jump ? t.x : pc + 1;
        for (int ways = t.code == op::fork ? 2 : 1; ways; ways--, to = t.y) {
            byte &k = m.through[m.live[to]];
            k = byte(k ? 2 : 1);
        }
    }
    m.run(g, from);
    const int result = report(g, m.best, m.best, slots, nmatch, pmatch);
    free(block);
    return result;
}

} // namespace

extern "C" int regexec(const regex_t *preg, const char *string, size_t nmatch, regmatch_t *pmatch,
                       int eflags)
{
    const program &g = *static_cast<const program *>(preg->__re_program);
    const byte *text = reinterpret_cast<const byte *>(string);
    const int slots = slots_wanted(g, nmatch);
    const int flags = (eflags & (REG_NOTBOL | REG_NOTEOL)) | (g.flags & REG_NEWLINE);
    if (g.last_reference || regex_every_path)
        return backtrack(g, text, slots, nmatch, pmatch, flags, 0);
    // First, without offsets, whether there is a match, and from where
    // it can start; the offsets, when wanted, from there.  Not for an
    // anchored pattern whose offsets are wanted: its start is known, and
    // the thread machine stops as soon as the scan would; and where each
    // byte decides the way, one path gives them.
    const bool offsets = nmatch && !(g.flags & REG_NOSUB);
    int from = 0;
    if (offsets && !(g.flags & REG_NEWLINE) && g.code()[1].code == op::line_start) {
        if (regex_dfa_states > 0) {
            const int r = one_pass(g, text, slots, nmatch, pmatch, flags);
            if (r >= 0)
                return r;
        }
    } else {
        const int found = dfa_search(g, text, flags, from);
        if (found == 0)
            return REG_NOMATCH;
        if (found > 0 && !offsets)
            return 0;
    }
    const int r = threads(g, text, from, slots, nmatch, pmatch, flags);
    if (r != no_room)
        return r;
    // The threads' offsets do not fit (thousands of subexpressions, all
    // wanted): the search of every path needs room for the paths pending
    // only, and is held to the work the threads would have done.
    const unsigned long long work = 4ull * unsigned(g.count) * (strlen(string) + 1);
    return backtrack(g, text, slots, nmatch, pmatch, flags, work);
}
