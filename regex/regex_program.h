// The compiled form of a regular expression, shared by regcomp, which
// writes it, and regexec, which runs it.  A program is a list of
// instructions for a machine whose threads each stand at one instruction
// and carry the offsets their path recorded; it lives in one heap block
// with its byte sets after it, so that regfree has one block to free.
#ifndef TINYRT_STRING_REGEX_PROGRAM_H
#define TINYRT_STRING_REGEX_PROGRAM_H

#include <regex.h>

namespace regex {

struct dfa_cache;

using byte = unsigned char;

enum class op : byte {
    byte_is,  // the byte c, and on to the next instruction
    byte_in,  // a byte of set number arg
    fork,     // on to both x and y
    jump,     // on to x
    record,   // offset slot arg := here (an even slot also clears arg + 1)
    count,    // pair arg counts iterations (c 0: none yet; c 1: one more,
              // and the offsets from arg + 2 to y are cleared), see count_step
    line_start,
    line_end,
    same_as,  // the text subexpression arg matched, again
    accept,
};

struct instruction {
    op code;
    byte c;
    unsigned short arg;
    int x, y;
};

// A set of bytes, one bit each.
struct byte_set {
    byte bits[32];
    bool has(byte c) const { return bits[c >> 3] & (1u << (c & 7)); }
    void add(byte c) { bits[c >> 3] |= byte(1u << (c & 7)); }
};

// Iterations begun at one place are counted down from count_base (see
// count_step), and first_rank is the rank of a repetition's iterations
// before a second has begun.
inline constexpr int count_base = 0x7fffffff;
inline constexpr int first_rank = 1;

// Instructions a program may hold: patterns whose intervals multiply out
// beyond this fail with REG_ESPACE.
inline constexpr int max_instructions = 1 << 15;
// Parenthesis nesting the compiler follows (it recurses once a level).
inline constexpr int max_depth = 200;
// Offset pairs a program may record (record's slot is 16 bits).
inline constexpr int max_tags = 0x7fff;
inline constexpr int max_groups = max_tags - 1;

struct program {
    int flags;          // regcomp's
    int count;          // instructions
    int sets;           // byte sets after them
    int groups;         // re_nsub
    int tags;           // offset pairs recorded, see tag()
    int last_reference; // highest back-reference, 0 when there is none
    bool may_be_empty;  // whether a match may be empty (no byte needed first)
    // Whether the one-pass run (regex/regex_onepass.cpp) met a step that
    // the byte it reads does not decide, and so is not tried again.
    bool undecided;
    // For each byte, nonzero when a nonempty match can start with it, and
    // for the terminator too: a scan for a start then stops at either
    // with one test a byte.
    byte first[256];
    // The states regexec has made so far (regex/regex_dfa.cpp), or
    // nullptr; freed with the program.
    dfa_cache *cache;
    // instruction code[count], then byte_set set[sets], then the offset
    // pair of each subexpression (0: the whole match), unsigned short
    // tag[groups + 1].
    instruction *code() { return reinterpret_cast<instruction *>(this + 1); }
    const instruction *code() const { return reinterpret_cast<const instruction *>(this + 1); }
    const byte_set *set() const { return reinterpret_cast<const byte_set *>(code() + count); }
    const unsigned short *tag() const { return reinterpret_cast<const unsigned short *>(set() + sets); }
};

} // namespace regex

#endif
