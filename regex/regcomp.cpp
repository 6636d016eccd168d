// regcomp and regfree: a pattern, basic or extended, becomes a program
// for the thread machine of regexec (regex/regex_program.h).
//
// The parser emits code as it reads.  An operator that follows an atom
// (a star, an interval) wraps the atom's code where it stands: a fork goes
// in front of it, shifting the atom, and an interval copies it.  Jump
// targets are absolute, and nothing outside an atom points into it while
// it is being wrapped, so a shift or a copy only moves the targets inside.
// The parser recurses once per parenthesis level, up to max_depth.
#include <ctype.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include "string/char_class.h"
#include "regex/regex_match.h"

namespace regex {

namespace {

struct class_name {
    char name[7];
    byte mask; // 0: blank, which the table has no bit for
};

constexpr class_name class_names[] = {
    {"alpha", class_upper | class_lower},
    {"digit", class_digit},
    {"alnum", class_upper | class_lower | class_digit},
    {"upper", class_upper},
    {"lower", class_lower},
    {"space", class_space},
    {"blank", 0},
    {"punct", class_punct},
    {"print", class_print},
    {"graph", class_upper | class_lower | class_digit | class_punct},
    {"cntrl", class_cntrl},
    {"xdigit", class_xdigit},
};

// The class of that name, or nullptr when there is none.
const class_name *find_class(const byte *name, size_t n)
{
    if (n < sizeof class_names[0].name)
        for (const class_name &c : class_names)
            if (!memcmp(c.name, name, n) && !c.name[n])
                return &c;
    return nullptr;
}

// The closing "X]" of a bracket's "[X" element (X one of : = .), searched
// from `from`, or nullptr when the pattern ends first.
const byte *element_end(const byte *from, byte kind)
{
    for (; *from; from++)
        if (from[0] == kind && from[1] == ']')
            return from;
    return nullptr;
}

// What bracket_character() returns for the start of a class.
constexpr int class_start = 256;

struct compiler {
    const byte *p;
    bool extended, icase, newline;
    instruction *code;
    int count, capacity;
    byte_set *sets;
    int set_count, set_capacity;
    unsigned short *group_tag; // each subexpression's pair
    int group_capacity;
    int any_set;     // the set of ".", once made
    int groups;      // opened so far
    int tags;        // offset pairs: the whole match, the subexpressions, the repetitions
    unsigned closed; // groups 1 to 9 that have closed
    int last_reference;
    // Whether an array could not grow.  The parse then reads on, making
    // what code it can (which is never run: it only has to stay inside
    // the arrays), and regcomp fails with REG_ESPACE.  Nothing sets it
    // once a parse error has stopped the parse, so the first fault is
    // still the one reported; and the routines that make code need not
    // report anything.  Once full, the code and the sets are not grown
    // again (a failing realloc may take long): their limit is then 0.
    bool full;
    byte_set spare; // a bracket's set while there is no room for one

    // A routine's int is 0, or the REG_ code of the fault that stops the
    // parse, unless its comment says otherwise.
    bool reserve(int n);
    void move(int to, int from, int n);
    void insert(int at, op o, unsigned arg = 0, byte c = 0, int x = 0, int y = 0);
    void emit(op o, unsigned arg = 0) { insert(count, o, arg); }
    // (Kept out of line: its six callers pass four arguments, not six.)
    [[gnu::noinline]] void link(int at, op o, int x, int y);
    void copy(int from, int to);
    byte_set *new_set();
    void emit_list(byte_set &set, bool negated);
    void emit_byte(byte c);
    void emit_any();

    // The operator character that comes next, written alone in an
    // extended expression and after a backslash in a basic one, or 0.
    byte special() const { return extended ? p[0] : p[0] == '\\' ? p[1] : 0; }
    // Moves past the operator c when it comes next.  (This and the next
    // are forced inline: -Os keeps them out of line, where each call
    // takes more than their code does in place, some 100 bytes in all.)
    [[gnu::always_inline]] bool take(byte c)
    {
        if (special() != c)
            return false;
        p += extended ? 1 : 2;
        return true;
    }
    // Whether the branch being read ends here: at the end, a "|", or the
    // ")" of an open group.
    [[gnu::always_inline]] bool branch_ends(int depth) const
    {
        const byte c = special();
        return !*p || c == '|' || (depth > 0 && c == ')');
    }
    byte take_operator();
    int number();

    int group(int depth);
    void open_repetition(int start, int first_tag);
    void close_repetition(int start, int first_tag);
    int bracket_character();
    int add_class(byte_set &set);
    int bracket();
    int interval(int &low, int &high);
    void repeat(int start, int low, int high);
    int repetitions(int start, int first_tag);
    int alternation(int depth);
    int branch(int depth);
    int back_reference(int n);
    int atom(int depth);
    int assemble(regex_t *preg, int cflags);
};

// The block of a growing array with room for `needed` items of `size`
// bytes: the same block while it has room, else one about twice as
// large.  nullptr, the old block left as it was, for more than `limit`
// items or when there is no memory: the caller's REG_ESPACE.
void *grow(void *block, int &room, int needed, unsigned size, int limit)
{
    if (needed > limit)
        return nullptr;
    if (needed <= room)
        return block;
    int c = room * 2 + 16;
    if (c < needed)
        c = needed + 16;
    if (c > limit)
        c = limit;
    void *q = realloc(block, size * unsigned(c));
    if (q)
        room = c;
    return q;
}

// Whether there is room for n more instructions.
bool compiler::reserve(int n)
{
    if (count + n <= capacity)
        return true;
    void *q = grow(code, capacity, count + n, sizeof *code, full ? 0 : max_instructions);
    if (!q)
        return !(full = true);
    code = static_cast<instruction *>(q);
    return true;
}

// Puts the n instructions from `from` at `to`, a later place (the two
// may overlap), their targets moved with them.
void compiler::move(int to, int from, int n)
{
    const int shift = to - from;
    // From the last back, as an overlap needs.
    for (instruction *s = code + from + n, *d = code + to + n; s > code + from;) {
        instruction t = *--s;
        if (t.code == op::fork || t.code == op::jump)
            t.x += shift, t.y += shift;
        *--d = t;
    }
}

// Puts an instruction at `at`, moving the code from there on up by one
// place (nothing to move when at is count): every instruction the parser
// makes is written here.
void compiler::insert(int at, op o, unsigned arg, byte c, int x, int y)
{
    if (!reserve(1))
        return;
    move(at + 1, at, count - at);
    count++;
    code[at] = instruction{o, c, static_cast<unsigned short>(arg), x, y};
}

// A fork (to x and y) or a jump (to x) at `at`.
void compiler::link(int at, op o, int x, int y)
{
    insert(at, o, 0, 0, x, y);
}

// Appends a copy of the code from..to.
void compiler::copy(int from, int to)
{
    if (!reserve(to - from))
        return;
    move(count, from, to - from);
    count += to - from;
}

// A new set, all clear, for the instruction that is to read a byte of
// it: the last set until that instruction is made (the spare one when
// there is no room).
byte_set *compiler::new_set()
{
    byte_set *set = &spare;
    void *q = grow(sets, set_capacity, set_count + 1, sizeof *sets, full ? 0 : 0xffff);
    if (q) {
        sets = static_cast<byte_set *>(q);
        set = &sets[set_count++];
    } else
        full = true;
    *set = byte_set{};
    return set;
}

// A bracket's list, the last set, made final: both cases of a letter
// under REG_ICASE, inverted when negated (and then no newline under
// REG_NEWLINE), never the terminator.  Then a byte of it.
void compiler::emit_list(byte_set &set, bool negated)
{
    if (icase)
        for (int x = 1; x < 256; x++)
            if (set.has(byte(x)))
                set.add(byte(fold_upper(x))), set.add(byte(tolower(x)));
    if (negated) {
        for (byte &b : set.bits)
            b = byte(~b);
        if (newline)
            set.bits['\n' >> 3] &= byte(~(1u << ('\n' & 7)));
    }
    set.bits[0] &= byte(~1u);
    emit(op::byte_in, unsigned(set_count - 1));
}

// A byte of the pattern itself: under REG_ICASE a letter that has
// another case is a set of both.
void compiler::emit_byte(byte c)
{
    if (icase && fold_upper(c) != tolower(c)) {
        byte_set *set = new_set();
        set->add(c);
        set->add(byte(c ^ 0x20));
        emit(op::byte_in, unsigned(set_count - 1));
    } else
        insert(count, op::byte_is, 0, c);
}

// ".": the list of no byte, negated, made once.
void compiler::emit_any()
{
    if (any_set < 0) {
        byte_set *set = new_set();
        any_set = set_count - 1;
        emit_list(*set, true);
    } else
        emit(op::byte_in, unsigned(any_set));
}

// One end of a range, or a single character: a byte, or a collating
// symbol [.c.] of one byte; class_start, p left there, where a class
// [:name:] or an equivalence class [=c=] begins; minus the error's code
// on an error.
int compiler::bracket_character()
{
    if (p[0] == '[' && (p[1] == ':' || p[1] == '='))
        return class_start;
    if (p[0] == '[' && p[1] == '.') {
        const byte *q = p + 2;
        if (q[0] == 0)
            return -REG_EBRACK;
        const byte *end = element_end(q + 1, '.');
        if (!end)
            return -REG_EBRACK;
        if (end != q + 1)
            return -REG_ECOLLATE;
        p = end + 2;
        return q[0];
    }
    return *p++;
}

// A class [:name:] or an equivalence class [=c=], added to the set.
int compiler::add_class(byte_set &set)
{
    const byte kind = p[1];
    const byte *name = p + 2, *end = element_end(name, kind);
    if (!end)
        return REG_EBRACK;
    p = end + 2;
    if (kind == '=') {
        // In one fixed character set, the character alone.
        if (end != name + 1)
            return REG_ECOLLATE;
        set.add(*name);
        return 0;
    }
    const class_name *c = find_class(name, size_t(end - name));
    if (!c)
        return REG_ECTYPE;
    for (int x = 1; x < 256; x++)
        if (c->mask ? char_class(x) & c->mask : isblank(x))
            set.add(byte(x));
    return 0;
}

int compiler::bracket()
{
    byte_set *set = new_set();
    const bool negated = *p == '^';
    if (negated)
        p++;
    for (bool first = true;; first = false) {
        const byte c = *p;
        if (c == 0)
            return REG_EBRACK;
        if (c == ']' && !first) {
            p++;
            emit_list(*set, negated);
            return 0;
        }
        const int low = bracket_character();
        if (low < 0)
            return -low;
        if (low == class_start) {
            if (int e = add_class(*set))
                return e;
            // A class ends no range and starts none.
            if (*p == '-' && p[1] != ']')
                return REG_ERANGE;
            continue;
        }
        int high = low;
        if (*p == '-' && p[1] != ']' && p[1] != 0) {
            p++;
            high = bracket_character();
            if (high < 0)
                return -high;
            if (high < low || high == class_start)
                return REG_ERANGE;
        }
        for (int x = low; x <= high; x++)
            set->add(byte(x));
    }
}

// A decimal number (kept from growing once past RE_DUP_MAX), or -1 when
// no digit comes next.
int compiler::number()
{
    const byte *first = p;
    int n = 0;
    for (; unsigned(*p - '0') <= 9; p++)
        if (n <= RE_DUP_MAX)
            n = n * 10 + (*p - '0');
    return p == first ? -1 : n;
}

// The bounds of an interval, after its opening brace; p is left past the
// closing one.  high is -1 for no upper bound.
int compiler::interval(int &low, int &high)
{
    low = number();
    // {,n} is {0,n}, as Linux has it.
    const bool valid = low >= 0 || *p == ',';
    high = low;
    if (*p == ',') {
        if (low < 0)
            low = 0;
        p++;
        high = number();
    }
    if (valid && take('}')) {
        if (low > RE_DUP_MAX || high > RE_DUP_MAX || (high >= 0 && high < low))
            return REG_BADBR;
        return 0;
    }
    // A brace that does not close is unmatched; one that closes holds
    // something other than bounds.
    for (; *p; p++)
        if (special() == '}')
            return REG_BADBR;
    return REG_EBRACE;
}

// The atom whose code begins at start, between low and high times (high
// -1: no bound).  The copies past low nest, each optional after the one
// before it: x{1,3} is x(x(x)?)?, and x{0,2} is (x(x)?)?.
void compiler::repeat(int start, int low, int high)
{
    const int length = count - start;
    // Nothing repeated, or an atom left with no code (x{0}): no code.
    if (high == 0 || length == 0) {
        count = start;
        return;
    }
    if (low == 0) {
        link(start, op::fork, start + 1, -1);
        if (high < 0) {
            link(count, op::jump, start, 0);
            code[start].y = count;
            return;
        }
    }
    // The copies past low each behind a fork, its way past them (y) known
    // at the end.  The atom's own code is the last before them.
    const int atom = count - length;
    for (int placed = 1; placed < (high < 0 ? low : high); placed++) {
        if (placed >= low)
            link(count, op::fork, count + 1, -1);
        copy(atom, atom + length);
    }
    if (high < 0) {
        link(count, op::fork, count - length, count + 1);
        return;
    }
    for (instruction *t = code + start; t < code + count; t++)
        if (t->code == op::fork && t->y == -1)
            t->y = count;
}

// Moves past the repetition operator next and returns it as its
// character (* + ? or {), or returns 0.  A basic expression writes all
// but the star after a backslash.
byte compiler::take_operator()
{
    if (*p == '*') {
        p++;
        return '*';
    }
    const byte c = special();
    if (c != '+' && c != '?' && c != '{')
        return 0;
    p += extended ? 1 : 2;
    return c;
}

// The operators after the atom whose code begins at start.  In a basic
// expression only a star and \{ \} (and \+ \? as Linux has them), and no
// star or interval after another operator.
int compiler::repetitions(int start, int first_tag)
{
    for (bool repeated = false;; repeated = true) {
        const byte o = take_operator();
        if (!o)
            return 0;
        if (!extended && repeated && (o == '*' || o == '{'))
            return REG_BADRPT;
        int low = o == '+', high = o == '?' ? 1 : -1;
        if (o == '{')
            if (int e = interval(low, high))
                return e;
        open_repetition(start, first_tag);
        repeat(start, low, high);
        close_repetition(start, first_tag);
    }
}

// A branch: atoms, each with the operators that follow it, up to a "|",
// a closing parenthesis or the end.
int compiler::branch(int depth)
{
    // A basic expression's "^" is an anchor only at the start of the
    // branch, where a star after it is literal: an atom.
    if (!extended && *p == '^') {
        p++;
        emit(op::line_start);
    }
    while (!branch_ends(depth)) {
        const int start = count, first_tag = tags;
        if (int e = atom(depth))
            return e;
        if (int e = repetitions(start, first_tag))
            return e;
    }
    return 0;
}

// A back-reference \1 to \9 (n), after its digit.
int compiler::back_reference(int n)
{
    if (!(closed & (1u << n)))
        return REG_ESUBREG;
    if (n > last_reference)
        last_reference = n;
    emit(op::same_as, unsigned(n));
    return 0;
}

int compiler::atom(int depth)
{
    byte c = *p++;
    if (c == '.') {
        emit_any();
        return 0;
    }
    if (c == '[')
        return bracket();
    if (c == '\\') {
        // A backslash and what it escapes: a character stands for itself
        // unless it is one of these.
        c = *p++;
        if (c == 0)
            return REG_EESCAPE;
        if (c >= '1' && c <= '9')
            return back_reference(c - '0');
        if (!extended) {
            if (c == '(')
                return group(depth);
            if (c == ')')
                return REG_EPAREN;
            if (c == '{')
                return REG_BADRPT;
        }
    } else if (extended) {
        if (c == '(')
            return group(depth);
        if (c == '*' || c == '+' || c == '?' || c == '{')
            return REG_BADRPT;
        if (c == '^' || c == '$') {
            // An anchor, which nothing may repeat.
            emit(c == '^' ? op::line_start : op::line_end);
            return take_operator() ? REG_BADRPT : 0;
        }
    } else {
        // A basic expression's "$" is an anchor only at the end of the
        // branch.  (Its star is literal here: one after an atom is that
        // atom's operator, read with it.)
        if (c == '$' && branch_ends(depth)) {
            emit(op::line_end);
            return 0;
        }
    }
    emit_byte(c);
    return 0;
}

// A parenthesised subexpression, after its opening parenthesis.
int compiler::group(int depth)
{
    if (depth >= max_depth)
        return REG_ESPACE;
    // (grow refuses a group past max_groups.)
    const int g = ++groups;
    void *q = grow(group_tag, group_capacity, g + 1, sizeof *group_tag, max_groups + 1);
    if (!q)
        return REG_ESPACE;
    group_tag = static_cast<unsigned short *>(q);
    const int t = tags++;
    group_tag[g] = static_cast<unsigned short>(t);
    emit(op::record, unsigned(2 * t));
    if (int e = alternation(depth + 1))
        return e;
    if (!take(')'))
        return REG_EPAREN;
    if (g < 10)
        closed |= 1u << g;
    emit(op::record, unsigned(2 * group_tag[g] + 1));
    return 0;
}

// A repetition has two offset pairs of its own, numbered before the pairs
// inside it: where it starts and ends, so that an earlier repetition
// takes priority over a later one just as an earlier subexpression does
// (in a*(a*) the first star takes all), then its count's: the rank of
// the places where its iterations began, each iteration in turn the
// longer (so that (a|ab|b)* takes "ab" in one, and no empty iteration is
// added at the end; see count_step).  Before the atom is repeated, the pairs
// inside it move up and each iteration gets its count, which also clears
// those pairs (y: the end of them): a subexpression inside reports what
// it matched in the last iteration, or nothing if it took no part there...
void compiler::open_repetition(int start, int first_tag)
{
    if (count == start)
        return;
    if (tags + 2 > max_tags) {
        full = true;
        return;
    }
    for (instruction *t = code + start; t < code + count; t++)
        if ((t->code == op::record || t->code == op::count) && t->arg >= 2 * first_tag) {
            t->arg = static_cast<unsigned short>(t->arg + 4);
            if (t->code == op::count)
                t->y += 4;
        }
    for (int g = 1; g <= groups; g++)
        if (group_tag[g] >= first_tag)
            group_tag[g] = static_cast<unsigned short>(group_tag[g] + 2);
    tags += 2;
    // A single byte's iterations are its length: no count needed.
    const op o = code[start].code;
    if (count > start + 1 || (o != op::byte_is && o != op::byte_in))
        insert(start, op::count, unsigned(2 * first_tag + 2), 1, 0, 2 * tags);
}

// ...and after it, the repetition is wrapped in its start, its count's
// start and its end.
void compiler::close_repetition(int start, int first_tag)
{
    if (count == start)
        return;
    const unsigned pair = unsigned(2 * first_tag);
    insert(start, op::count, pair + 2);
    insert(start, op::record, pair);
    emit(op::record, pair + 1);
}

// Branches separated by "|": fork(A, rest) A jump(end) rest..., the
// jumps chained through x until the end is known.
int compiler::alternation(int depth)
{
    // A back-reference names a subexpression closed before it in its own
    // branch: one in another branch never matched on the same path.
    const unsigned before = closed;
    unsigned after = 0;
    int start = count, pending = -1;
    for (;;) {
        if (int e = branch(depth))
            return e;
        if (!take('|'))
            break;
        after |= closed;
        closed = before;
        // The fork goes in front of the branch just read, the jump after
        // it, and the fork's other way past the jump.
        link(start, op::fork, start + 1, count + 2);
        link(count, op::jump, pending, 0);
        pending = count - 1;
        start = count;
    }
    closed |= after;
    // (Once full, the chain may have lost a link.)
    while (pending >= 0 && !full) {
        const int next = code[pending].x;
        code[pending].x = count;
        pending = next;
    }
    return 0;
}

// Which bytes can begin a match, and whether a match may be empty: the
// instructions reached from the first without reading a byte.  stack and
// seen have room for one entry an instruction, seen all clear.
void first_bytes(program &g, int *stack, byte *seen)
{
    const instruction *code = g.code();
    const byte_set *sets = static_cast<const program &>(g).set();
    // Each path is followed to its first byte, a fork's other way kept
    // on the stack: at most one entry a fork, as each is seen once.
    int top = 0;
    stack[top++] = 0;
    while (top)
        for (int pc = stack[--top]; !seen[pc];) {
            seen[pc] = 1;
            const instruction &t = code[pc];
            if (t.code == op::byte_is) {
                g.first[t.c] = 1;
                break;
            }
            if (t.code == op::byte_in) {
                for (int c = 1; c < 256; c++)
                    if (sets[t.arg].has(byte(c)))
                        g.first[c] = 1;
                break;
            }
            if (t.code == op::accept || t.code == op::same_as) {
                g.may_be_empty = true;
                break;
            }
            if (t.code == op::fork)
                stack[top++] = t.y;
            pc = t.code == op::fork || t.code == op::jump ? t.x : pc + 1;
        }
}

// The program in one block, as regex/regex_program.h lays it out, given
// to preg.
int compiler::assemble(regex_t *preg, int cflags)
{
    const size_t code_size = sizeof *code * unsigned(count), set_size = sizeof *sets * unsigned(set_count);
    const size_t tag_size = sizeof *group_tag * unsigned(groups);
    // The cache of regexec's states last, on a word.
    const size_t cache_at = (sizeof(program) + code_size + set_size + sizeof *group_tag + tag_size + 3) & ~size_t(3);
    auto *g = static_cast<program *>(malloc(cache_at + dfa_size(count)));
    if (!g)
        return REG_ESPACE;
    auto *cache = reinterpret_cast<dfa_cache *>(reinterpret_cast<byte *>(g) + cache_at);
    *g = program{cflags, count, set_count, groups, tags, last_reference, false, false, {1}, cache};
    dfa_prepare(cache);
    byte *to = reinterpret_cast<byte *>(g->code());
    memcpy(to, code, code_size);
    to += code_size;
    memcpy(to, sets, set_size);
    to += set_size;
    // The whole match's pair, then each subexpression's.
    auto *tag = reinterpret_cast<unsigned short *>(to);
    tag[0] = 0;
    memcpy(tag + 1, group_tag + 1, tag_size);
    // The first-byte search needs a stack and a mark per instruction,
    // 5 bytes where the code array, copied now, has 12.
    auto *stack = reinterpret_cast<int *>(code);
    byte *seen = reinterpret_cast<byte *>(stack + count);
    memset(seen, 0, unsigned(count));
    first_bytes(*g, stack, seen);
    preg->re_nsub = size_t(groups);
    preg->__re_program = g;
    return 0;
}

} // namespace
} // namespace regex

using namespace regex;

extern "C" int regcomp(regex_t *preg, const char *pattern, int cflags)
{
    // What regfree takes, should this fail: the usual error path frees
    // the regex_t whatever regcomp said.
    preg->re_nsub = 0;
    preg->__re_program = nullptr;
    compiler k{};
    k.p = reinterpret_cast<const byte *>(pattern);
    k.extended = cflags & REG_EXTENDED;
    k.icase = cflags & REG_ICASE;
    k.newline = cflags & REG_NEWLINE;
    k.any_set = -1;
    k.tags = 1;
    // Room for about an instruction a pattern byte at once, where growing
    // step by step would copy the code again each time.  Without it the
    // code still grows as it needs: a failure here is no fault.
    const size_t length = strlen(pattern);
    k.reserve(int(length < max_instructions / 2 ? length : max_instructions / 2) + 16);
    k.full = false;
    // record 0, the expression, record 1, accept.
    k.emit(op::record);
    // (At depth 0 the parse goes on to the end, or fails.)
    int e = k.alternation(0);
    if (!e) {
        k.emit(op::record, 1);
        k.emit(op::accept);
    }
    if (k.full)
        e = REG_ESPACE;
    if (!e)
        e = k.assemble(preg, cflags);
    free(k.code);
    free(k.sets);
    free(k.group_tag);
    return e;
}

extern "C" void regfree(regex_t *preg)
{
    free(preg->__re_program);
    preg->__re_program = nullptr;
}
