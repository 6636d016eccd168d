// Offsets of a one-pass pattern anchored at the subject's start: one
// path followed through the program, a byte at a time.
//
// A program is one-pass when, from its start and from after each
// instruction that reads a byte, every instruction reached without
// reading a byte is reached one way only (anchors taken as holding), and
// no two of those that read a byte take the same byte.  Then each byte of
// the subject decides the one thread that can go on, and each place the
// one way to the accept: there is a single match for each end, and the
// longest is the one POSIX wants, with the offsets its path recorded.
// ^([a-z]+)=(.*)$ is one; (a|ab)c and (a*)* are not.
#include <string.h>

#include "regex/regex_match.h"

namespace regex {

namespace {

// Where the path the search of a step took comes from: no instruction.
constexpr unsigned short root = 0xffff;

// Whether the program is one-pass; mark and stack have an int an
// instruction; mark is left all clear.  Each instruction
// starts at most one search, so the work is the program's size times
// the longest way without a byte; past some 32 steps an instruction the
// answer is no.
bool decided_by_bytes(const program &g, int *mark, int *stack)
{
    const instruction *code = g.code();
    const byte_set *sets = g.set();
    const int n = g.count;
    long work = 32l * n;
    bool one = true;
    fill_words(mark, 0, n);
    for (int from = 0; one && from < n; from++) {
        if (from && code[from - 1].code != op::byte_is && code[from - 1].code != op::byte_in)
            continue;
        byte_set taken{};
        int top = 0;
        stack[top++] = from;
        mark[from] = from + 1;
        while (one && top) {
            const int pc = stack[--top];
            const instruction &t = code[pc];
            int to[2] = {pc + 1, -1};
            if (--work < 0 || t.code == op::same_as) {
                one = false;
            } else if (t.code == op::byte_is || t.code == op::byte_in) {
                for (int i = 0; i < 32; i++) {
                    const byte b = t.code == op::byte_in ? sets[t.arg].bits[i]
                                   : i == t.c >> 3       ? byte(1u << (t.c & 7))
                                                         : 0;
                    one = one && !(taken.bits[i] & b);
                    taken.bits[i] |= b;
                }
                continue;
            } else if (t.code == op::accept) {
                continue;
            } else if (t.code == op::fork) {
                to[0] = t.x, to[1] = t.y;
            } else if (t.code == op::jump) {
                to[0] = t.x;
            }
            for (const int next : to)
                if (next >= 0) {
                    one = one && mark[next] != from + 1;
                    mark[next] = from + 1;
                    stack[top++] = next;
                }
        }
    }
    fill_words(mark, 0, n);
    return one;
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
    int *ints;
    unsigned short *parent;
    dfa_scratch(g, ints, parent);
    int *const stack = ints + g.count;
    if (!g.one_pass)
        const_cast<program &>(g).one_pass = decided_by_bytes(g, ints, stack) ? 1 : 2;
    if (g.one_pass != 1)
        return -1;
    const instruction *code = g.code();
    const byte_set *sets = g.set();
    int *const o = offsets, *const best = offsets + slots;
    fill_words(o, -1, slots);
    // For each place a search starts from, the instruction (plus 1) that
    // took the byte last time when nothing else could have mattered: the
    // way there marks nothing, and no accept was reached.  A byte it
    // takes again leads there the same way (no other instruction takes
    // it), and the accept stays out of reach: without REG_NEWLINE (the run
    // is only asked then) ^ holds at the start alone, where no search
    // starts twice, and $ at the end alone.  A loop such
    // as [a-z]+ or .* then costs one test a byte.  (In the shorts' second
    // half.)
    unsigned short *const again = parent + g.count;
    memset(again, 0, sizeof *again * unsigned(g.count));
    bool found = false;
    for (int pos = 0, from = 0;; pos++) {
        const byte c = text[pos];
        if (const int k = again[from]) {
            if (c && takes(sets, code[k - 1], c)) {
                regex_steps++;
                from = k;
                continue;
            }
        }
        int top = 0, taker = -1, accept = -1;
        stack[top++] = from;
        parent[from] = root;
        // Each path followed to where it stops, a fork's other way kept
        // on the stack.  (No instruction comes twice: the program is
        // one-pass.)
        unsigned long steps = 0;
        while (top) {
            for (int pc = stack[--top];;) {
                steps++;
                const instruction &t = code[pc];
                int to = pc + 1;
                if (t.code == op::byte_is || t.code == op::byte_in) {
                    if (c && takes(sets, t, c))
                        taker = pc;
                    break;
                }
                if (t.code == op::accept) {
                    accept = pc;
                    break;
                }
                if (t.code == op::fork) {
                    parent[t.y] = static_cast<unsigned short>(pc);
                    stack[top++] = t.y;
                    to = t.x;
                } else if (t.code == op::jump) {
                    to = t.x;
                } else if (t.code == op::line_start || t.code == op::line_end) {
                    if (!anchor_holds(t, text, pos, flags))
                        break;
                }
                parent[to] = static_cast<unsigned short>(pc);
                pc = to;
            }
        }
        regex_steps += steps;
        // A match ends here: the longest so far.  (The stack is free
        // again: it holds the way.)
        if (accept >= 0) {
            copy_offsets(best, o, slots);
            follow(code, parent, accept, best, slots, pos, stack);
            found = true;
        }
        if (taker < 0)
            break;
        if (follow(code, parent, taker, o, slots, pos, stack) && accept < 0)
            again[from] = static_cast<unsigned short>(taker + 1);
        from = taker + 1;
    }
    return report(g, found, best, slots, nmatch, pmatch);
}

} // namespace regex
