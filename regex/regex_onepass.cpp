// Offsets of a pattern anchored at the subject's start whose every step
// the next byte decides: one path followed through the program, a byte
// at a time.
//
// A step is decided when, from the one thread there is, every
// instruction reached without reading a byte is reached one way only,
// and no two of those that read a byte take the byte that comes.  Then
// the one thread that takes it goes on, and each place has at most one
// way to the accept: there is a single match for each end, and the
// longest is the one POSIX wants, with the offsets its path recorded.
// ^([a-z]+)=(.*)$ is decided at every step; (a|ab)c and (a*)* are not,
// and at the first step that is not, the run hands over to the thread
// machine.
#include <string.h>

#include "regex/regex_match.h"

namespace regex {

namespace {

// Where the path the search of a step took comes from: no instruction.
constexpr unsigned short root = 0xffff;

// Whether reader t takes no byte that another of the n readers at list
// (which holds t) takes.
bool alone(const instruction *code, const byte_set *sets, int t, const int *list, int n)
{
    const instruction &a = code[t];
    for (int k = 0; k < n; k++) {
        const instruction &b = code[list[k]];
        if (list[k] == t)
            continue;
        if (a.code == op::byte_is || b.code == op::byte_is) {
            if (a.code == op::byte_is ? takes(sets, b, a.c) : takes(sets, a, b.c))
                return false;
            continue;
        }
        for (int i = 0; i < 32; i++)
            if (sets[a.arg].bits[i] & sets[b.arg].bits[i])
                return false;
    }
    return true;
}

// The marks of the path from the search's start to pc, made on offsets o
// at pos; way has room for the path.  Returns whether the path marks
// nothing.
bool follow(const instruction *code, const unsigned short *parent, int pc, int *o, int slots, int pos,
            int *way)
{
    // Back to the start, keeping those that mark, then made from the
    // first (a new iteration's count clears what the records after it
    // set).
    int length = 0;
    for (; pc != root; pc = parent[pc]) {
        const instruction &t = code[pc];
        if ((t.code == op::record || t.code == op::count) && t.arg < slots)
            way[length++] = pc;
    }
    const bool plain = !length;
    while (length)
        marked(o, code[way[--length]], slots, pos);
    return plain;
}

} // namespace

int one_pass(const program &g, const byte *text, int slots, size_t nmatch, regmatch_t *pmatch, int flags)
{
    int offsets[2 * 32];
    if (2 * slots > int(sizeof offsets / sizeof *offsets))
        return -1;
    if (g.undecided)
        return -1;
    int *mark;
    unsigned short *parent;
    dfa_scratch(g, mark, parent);
    const int n = g.count;
    // The pending ways from the start, and from the end down, the readers
    // reached: no instruction is in both, nor twice.
    int *const stack = mark + n, *const readers = stack + n;
    const instruction *code = g.code();
    const byte_set *sets = g.set();
    int *const o = offsets, *const best = offsets + slots;
    fill_words(o, -1, slots);
    // For each place a search starts from, the instruction (plus 1) that
    // took the byte last time when nothing else could have mattered: the
    // way there marks nothing, no accept was reached, and no other reader
    // takes a byte it takes.  A byte it takes again leads there the same
    // way, and the accept stays out of reach: without REG_NEWLINE (the run
    // is only asked then) ^ holds at the start alone, where no search
    // starts twice, and $ at the end alone.  A loop such
    // as [a-z]+ or .* then costs one test a byte.  (In the shorts' second
    // half.)
    unsigned short *const again = parent + n;
    memset(again, 0, sizeof *again * unsigned(n));
    bool found = false, decided = true;
    for (int pos = 0, from = 0; decided; pos++) {
        const byte c = text[pos];
        if (const int k = again[from]) {
            if (c && takes(sets, code[k - 1], c)) {
                regex_steps++;
                from = k;
                continue;
            }
        }
        int top = 0, taker = -1, accept = -1, reached = 0;
        stack[top++] = from;
        parent[from] = root;
        mark[from] = pos + 1;
        // Each path followed to where it stops, a fork's other way kept
        // on the stack; an instruction met twice, or a second taker of
        // the byte, and the step is not decided.
        unsigned long steps = 0;
        while (top && decided) {
            for (int pc = stack[--top]; decided;) {
                steps++;
                const instruction &t = code[pc];
                int to = pc + 1;
                if (t.code == op::byte_is || t.code == op::byte_in) {
                    readers[-++reached] = pc;
                    if (c && takes(sets, t, c)) {
                        decided = taker < 0;
                        taker = pc;
                    }
                    break;
                }
                if (t.code == op::accept) {
                    accept = pc;
                    break;
                }
                if (t.code == op::fork) {
                    if (mark[t.y] == pos + 1) {
                        decided = false;
                        break;
                    }
                    mark[t.y] = pos + 1;
                    parent[t.y] = static_cast<unsigned short>(pc);
                    stack[top++] = t.y;
                    to = t.x;
                } else if (t.code == op::jump) {
                    to = t.x;
                } else if (t.code == op::line_start || t.code == op::line_end) {
                    if (!anchor_holds(t, text, pos, flags))
                        break;
                }
                decided = decided && mark[to] != pos + 1;
                mark[to] = pos + 1;
                parent[to] = static_cast<unsigned short>(pc);
                pc = to;
            }
        }
        regex_steps += steps;
        if (!decided)
            break;
        // A match ends here: the longest so far.  (The stack is free
        // again: it holds the way.)
        if (accept >= 0) {
            copy_offsets(best, o, slots);
            follow(code, parent, accept, best, slots, pos, stack);
            found = true;
        }
        if (taker < 0)
            break;
        // (The way follow keeps in the stack holds records and counts
        // only: the readers' room from the end is left as it was.)
        if (follow(code, parent, taker, o, slots, pos, stack) && accept < 0 &&
            alone(code, sets, taker, readers - reached, reached))
            again[from] = static_cast<unsigned short>(taker + 1);
        from = taker + 1;
    }
    fill_words(mark, 0, n);
    if (!decided) {
        // Not this pattern's way: the thread machine runs from now on.
        const_cast<program &>(g).undecided = true;
        return -1;
    }
    return report(g, found, best, slots, nmatch, pmatch);
}

} // namespace regex
