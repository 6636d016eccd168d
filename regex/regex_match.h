// What the two matchers of regexec share: the thread machine
// (regex/regexec.cpp) and the search for patterns with back-references
// (regex/regex_backtrack.cpp).
#ifndef TINYRT_STRING_REGEX_MATCH_H
#define TINYRT_STRING_REGEX_MATCH_H

#include <stddef.h>

#include "regex/regex_program.h"

// Threads offered and steps taken so far, by every regexec: the work
// done, for the tests that check it grows no faster than the subject.
extern "C" unsigned long regex_steps;

// When set, every pattern is matched by the search of every path, the
// matcher of back-references: the tests compare the two matchers with it.
extern "C" int regex_every_path;

// The number of states the scan without offsets may keep (0: no such
// scan, nor the one-pass run: the thread machine alone), and the calls in
// which it gave up for states made too often: for the tests, which make
// it give up and compare it with the thread machine.
extern "C" int regex_dfa_states;
extern "C" unsigned long regex_dfa_gave_up;

namespace regex {

// Copies n offsets (n > 0): a word at a time, where memcpy goes by bytes,
// in the form that compiles to an update-form load, store and counted
// branch a word.  One copy out of line serves every caller: in place, the
// loop's set-up costs the hot callers more registers than the call.
[[gnu::noinline]] inline void copy_offsets(int *to, const int *from, int n)
{
    to--, from--;
    do
        *++to = *++from;
    while (--n);
}

// Sets n words (n > 0) to v: a word at a time, where memset goes by bytes.
void fill_words(int *to, int v, int n);

// What a count instruction does at place pos to the offsets o (slots of
// them).  Its pair holds, first, the rank of the places where the
// iterations after the first began, among the threads' (-1 before any
// iteration; see the ranking in regex/regexec.cpp and the log in
// regex/regex_backtrack.cpp), then the iterations begun at this place,
// counted down from count_base.  POSIX wants each iteration in turn as
// long as it can be: of two threads whose iterations began at the same
// places so far, the one still in its iteration is the better, as that
// iteration will be the longer.  One iteration (if only of the empty
// string) is better than none.  A new iteration also forgets what the
// subexpressions inside matched in the one before.
inline void count_step(int *o, const instruction &t, int slots)
{
    int *pair = o + t.arg;
    if (!t.c) {
        pair[0] = -1, pair[1] = count_base;
        return;
    }
    if (pair[0] < 0)
        pair[0] = first_rank;
    else
        pair[1]--;
    const int n = (t.y < slots ? t.y : slots) - t.arg - 2;
    if (n > 0)
        fill_words(pair + 2, -1, n);
}

// How the offset pair a compares with b: 1 better, -1 worse, 0 the same.
// For the whole match (whole) the earlier start, then the later end; for
// a subexpression or repetition, one that took part, then the later
// start (where an earlier repetition took more), then the later end.
[[gnu::always_inline]] inline int pair_order(const int *a, const int *b, bool whole)
{
    if (a[0] != b[0]) {
        if (a[0] < 0)
            return -1;
        if (b[0] < 0)
            return 1;
        return (whole ? a[0] < b[0] : a[0] > b[0]) ? 1 : -1;
    }
    if (a[1] != b[1])
        return a[1] > b[1] ? 1 : -1;
    return 0;
}

// Marks in counted, a byte a pair of the slots offsets kept, the pairs
// that are a repetition's count (1) and clears the others; returns
// whether there is any.
bool mark_counts(const program &g, int slots, byte *counted);

// Whether instruction t, a byte_is or a byte_in, takes byte c.
inline bool takes(const byte_set *sets, const instruction &t, byte c)
{
    return t.code == op::byte_is ? t.c == c : sets[t.arg].has(c);
}

// Whether anchor t, a line_start or a line_end, holds at place pos of
// text; flags are regexec's and REG_NEWLINE.
bool anchor_holds(const instruction &t, const byte *text, int pos, int flags);

// What a record or count instruction t does to offsets o (slots of them)
// at place pos.  A record's even slot starts a pair and clears its end.
[[gnu::always_inline]] inline void mark(int *o, const instruction &t, int slots, int pos)
{
    if (t.code == op::count) {
        count_step(o, t, slots);
    } else {
        o[t.arg] = pos;
        if (!(t.arg & 1))
            o[t.arg + 1] = -1;
    }
}

// mark, out of line, for the search (the thread machine's hot loop has
// it in place).
void marked(int *o, const instruction &t, int slots, int pos);

// Whether the program of no back-references matches text, by a scan
// without offsets: 1 when it does, 0 when not, -1 when the scan cannot
// tell (no memory, or too many states made).  from is set to where the
// match starts at the earliest (when -1, to where the thread machine can
// start from).  flags are the line rules' (see anchor_holds).
int dfa_search(const program &g, const byte *text, int flags, int &from);
// The size of the cache of a program of count instructions, which
// regcomp puts in the program's block, and its preparation there.
size_t dfa_size(int count);
void dfa_prepare(dfa_cache *d);
// The cache's scratch, which no call keeps anything in: 2 ints and 2
// shorts an instruction.  Marks of the scan live in the first half of the
// ints: whoever writes there clears it again.
void dfa_scratch(const program &g, int *&ints, unsigned short *&shorts);

// For each instruction, the fewest bytes a match needs from there on,
// or fewer (a bound from below): made at the first call and kept in the
// cache.
const unsigned short *fewest_bytes(const program &g);

// The offsets of a pattern anchored at the subject's start, by one path
// followed through the program, when it is one-pass (see
// regex/regex_onepass.cpp); -1 when it is not.  flags are the line
// rules'.
int one_pass(const program &g, const byte *text, int slots, size_t nmatch, regmatch_t *pmatch,
             int flags);

// The best match of a program with back-references, by trying every path
// from each start in turn.  flags are the line rules' (see anchor_holds).
// After `steps` steps (0: 2^64) the search gives up with REG_ESPACE.
int backtrack(const program &g, const byte *text, int slots, size_t nmatch, regmatch_t *pmatch,
              int flags, unsigned long long steps);

// regexec's result: REG_NOMATCH when nothing was found, else 0, with
// the match's offsets (slots of them) copied to the caller's nmatch
// entries.
int report(const program &g, bool found, const int *best, int slots, size_t nmatch, regmatch_t *pmatch);

} // namespace regex

#endif
