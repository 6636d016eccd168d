// regcomp and regfree: a pattern, basic or extended, becomes a program
// for the thread machine of regexec (string/regex_program.h).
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
#include "string/regex_program.h"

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

// The bytes of a class name, or nullptr when there is none of that name.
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

struct compiler {
    const byte *p;
    bool extended, icase, newline;
    int error;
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

    // Out of line: a call is smaller than the test and store at each of
    // the many places that fail.
    __attribute__((noinline)) bool fail(int e)
    {
        if (!error)
            error = e;
        return false;
    }

    void *grow(void *block, int &room, int needed, unsigned size, int limit);
    bool reserve(int n);
    bool insert(int at, op o, unsigned arg = 0, byte c = 0);
    bool emit(op o, unsigned arg = 0, byte c = 0) { return insert(count, o, arg, c); }
    bool insert_jump(int at, op o, int x, int y);
    bool copy(int from, int to);
    bool emit_set(const byte_set &set);
    bool emit_list(byte_set &set, bool negated);
    bool emit_byte(byte c);
    bool emit_any();

    // The operator character that comes next, written alone in an
    // extended expression and after a backslash in a basic one, or 0.
    byte special() const { return extended ? p[0] : p[0] == '\\' ? p[1] : 0; }
    // Moves past the operator c when it comes next.
    bool take(byte c)
    {
        if (special() != c)
            return false;
        p += extended ? 1 : 2;
        return true;
    }
    // Whether the branch being read ends here: at the end, a "|", or the
    // ")" of an open group.
    bool branch_ends(int depth) const
    {
        const byte c = special();
        return !*p || c == '|' || (depth > 0 && c == ')');
    }
    byte operator_next() const;
    int number();

    bool group(int depth);
    bool open_repetition(int start, int first_tag);
    bool close_repetition(int start, int first_tag);
    int bracket_character();
    bool add_class(byte_set &set);
    bool bracket();
    bool interval(int &low, int &high);
    bool repeat(int start, int low, int high);
    bool repetitions(int start, int first_tag);
    bool alternation(int depth);
    bool branch(int depth);
    bool escape(int depth);
    bool atom(int depth, bool first);
};

// The block of a growing array with room for `needed` items of `size`
// bytes: the same block while it has room, else a larger one.  More than
// `limit` items, or no memory, is REG_ESPACE (and nullptr, the old block
// left as it was).
void *compiler::grow(void *block, int &room, int needed, unsigned size, int limit)
{
    if (needed > limit)
        return fail(REG_ESPACE), nullptr;
    if (needed <= room)
        return block;
    int c = room * 2 + 16;
    if (c < needed)
        c = needed + 16;
    if (c > limit)
        c = limit;
    void *q = realloc(block, size * unsigned(c));
    if (!q)
        return fail(REG_ESPACE), nullptr;
    room = c;
    return q;
}

// Room for n more instructions.
bool compiler::reserve(int n)
{
    if (count + n <= capacity)
        return true;
    void *q = grow(code, capacity, count + n, sizeof *code, max_instructions);
    if (!q)
        return false;
    code = static_cast<instruction *>(q);
    return true;
}

// Puts an instruction at `at`, moving the code from there on up by one
// place (nothing to move when at is count): every instruction the parser
// makes is written here.
bool compiler::insert(int at, op o, unsigned arg, byte c)
{
    if (!reserve(1))
        return false;
    for (int i = count++; i > at; i--) {
        instruction t = code[i - 1];
        if (t.code == op::fork || t.code == op::jump)
            t.x++, t.y++;
        code[i] = t;
    }
    code[at] = instruction{o, c, static_cast<unsigned short>(arg), 0, 0};
    return true;
}

// A fork or a jump put at `at`, with its targets.
bool compiler::insert_jump(int at, op o, int x, int y)
{
    if (!insert(at, o))
        return false;
    code[at].x = x;
    code[at].y = y;
    return true;
}

// Appends a copy of the code from..to.
bool compiler::copy(int from, int to)
{
    const int n = to - from, shift = count - from;
    if (!reserve(n))
        return false;
    for (int i = from; i < to; i++) {
        instruction t = code[i];
        if (t.code == op::fork || t.code == op::jump)
            t.x += shift, t.y += shift;
        code[count++] = t;
    }
    return true;
}

// A byte of the set, which becomes the program's next.
bool compiler::emit_set(const byte_set &set)
{
    void *q = grow(sets, set_capacity, set_count + 1, sizeof *sets, 0xffff);
    if (!q)
        return false;
    sets = static_cast<byte_set *>(q);
    sets[set_count] = set;
    return emit(op::byte_in, unsigned(set_count++));
}

// A byte of a bracket's list, or of none in it when negated: both cases
// of a letter under REG_ICASE, never the terminator, and no newline in a
// negated list under REG_NEWLINE.
bool compiler::emit_list(byte_set &set, bool negated)
{
    if (icase)
        for (int x = 1; x < 256; x++)
            if (set.has(byte(x)))
                set.add(byte(fold_upper(x))), set.add(byte(tolower(x)));
    if (negated)
        for (byte &b : set.bits)
            b = byte(~b);
    set.bits[0] &= byte(~1u);
    if (negated && newline)
        set.bits['\n' >> 3] &= byte(~(1u << ('\n' & 7)));
    return emit_set(set);
}

bool compiler::emit_byte(byte c)
{
    if (icase && fold_upper(c) != tolower(c)) {
        byte_set set{};
        set.add(c);
        set.add(byte(c ^ 0x20));
        return emit_set(set);
    }
    return emit(op::byte_is, 0, c);
}

// ".": the set of no byte, negated, made once.
bool compiler::emit_any()
{
    if (any_set >= 0)
        return emit(op::byte_in, unsigned(any_set));
    any_set = set_count;
    byte_set none{};
    return emit_list(none, true);
}

// One end of a range, or a single character: a byte, or a collating
// symbol [.c.] of one byte.  Returns -1 on an error.
int compiler::bracket_character()
{
    if (p[0] == '[' && p[1] == '.') {
        const byte *q = p + 2;
        if (q[0] == 0)
            return fail(REG_EBRACK), -1;
        const byte *end = element_end(q + 1, '.');
        if (!end)
            return fail(REG_EBRACK), -1;
        if (end != q + 1)
            return fail(REG_ECOLLATE), -1;
        p = end + 2;
        return q[0];
    }
    return *p++;
}

// A class [:name:] or an equivalence class [=c=], added to the set.
bool compiler::add_class(byte_set &set)
{
    const byte kind = p[1];
    const byte *name = p + 2, *end = element_end(name, kind);
    if (!end)
        return fail(REG_EBRACK);
    p = end + 2;
    if (kind == '=') {
        // In one fixed character set, the character alone.
        if (end != name + 1)
            return fail(REG_ECOLLATE);
        set.add(*name);
        return true;
    }
    const class_name *c = find_class(name, size_t(end - name));
    if (!c)
        return fail(REG_ECTYPE);
    for (int x = 1; x < 256; x++)
        if (c->mask ? char_class(x) & c->mask : isblank(x))
            set.add(byte(x));
    return true;
}

bool compiler::bracket()
{
    byte_set set{};
    const bool negated = *p == '^';
    if (negated)
        p++;
    for (bool first = true;; first = false) {
        const byte c = *p;
        if (c == 0)
            return fail(REG_EBRACK);
        if (c == ']' && !first) {
            p++;
            return emit_list(set, negated);
        }
        if (c == '[' && (p[1] == ':' || p[1] == '=')) {
            if (!add_class(set))
                return false;
            if (*p == '-' && p[1] != ']')
                return fail(REG_ERANGE);
            continue;
        }
        const int low = bracket_character();
        if (low < 0)
            return false;
        int high = low;
        if (*p == '-' && p[1] != ']' && p[1] != 0) {
            p++;
            if (p[0] == '[' && (p[1] == ':' || p[1] == '='))
                return fail(REG_ERANGE);
            high = bracket_character();
            if (high < 0)
                return false;
            if (high < low)
                return fail(REG_ERANGE);
        }
        for (int x = low; x <= high; x++)
            set.add(byte(x));
    }
}

// A decimal number (kept from growing once past RE_DUP_MAX), or -1 when
// no digit comes next.
int compiler::number()
{
    int n = -1;
    for (; unsigned(*p - '0') <= 9; p++)
        n = n < 0 ? *p - '0' : n <= RE_DUP_MAX ? n * 10 + (*p - '0') : n;
    return n;
}

// The bounds of an interval, after its opening brace; p is left past the
// closing one.  high is -1 for no upper bound.
bool compiler::interval(int &low, int &high)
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
            return fail(REG_BADBR);
        return true;
    }
    // A brace that does not close is unmatched; one that closes holds
    // something other than bounds.
    for (; *p; p++)
        if (special() == '}')
            return fail(REG_BADBR);
    return fail(REG_EBRACE);
}

// The atom whose code begins at start, between low and high times (high
// -1: no bound).  The copies past low nest, each optional after the one
// before it: x{1,3} is x(x(x)?)?, and x{0,2} is (x(x)?)?.
bool compiler::repeat(int start, int low, int high)
{
    const int length = count - start;
    if (high == 0) {
        count = start;
        return true;
    }
    int atom = start; // where the atom's own code stands
    if (low == 0) {
        if (!insert_jump(start, op::fork, start + 1, -1))
            return false;
        atom = start + 1;
        if (high < 0) {
            if (!insert_jump(count, op::jump, start, 0))
                return false;
            code[start].y = count;
            return true;
        }
    }
    int placed = 1;
    for (; placed < low; placed++)
        if (!copy(atom, atom + length))
            return false;
    if (high < 0)
        return insert_jump(count, op::fork, count - length, count + 1);
    for (; placed < high; placed++)
        if (!insert_jump(count, op::fork, count + 1, -1) || !copy(atom, atom + length))
            return false;
    for (int i = start; i < count; i++)
        if (code[i].code == op::fork && code[i].y == -1)
            code[i].y = count;
    return true;
}

// The repetition operator next, as its character (* + ? or {), or 0.  A
// basic expression writes all but the star after a backslash.
byte compiler::operator_next() const
{
    if (*p == '*')
        return '*';
    const byte c = special();
    return c == '+' || c == '?' || c == '{' ? c : 0;
}

// The operators after the atom whose code begins at start.  In a basic
// expression only a star and \{ \} (and \+ \? as Linux has them), and no
// star or interval after another operator.
bool compiler::repetitions(int start, int first_tag)
{
    // Nothing repeats an anchor of an extended expression.
    const bool anchor = extended && count == start + 1 &&
                        (code[start].code == op::line_start || code[start].code == op::line_end);
    for (bool repeated = false;; repeated = true) {
        const byte o = operator_next();
        if (!o)
            return true;
        if (anchor || (!extended && repeated && (o == '*' || o == '{')))
            return fail(REG_BADRPT);
        p += o == '*' || extended ? 1 : 2;
        int low = o == '+', high = o == '?' ? 1 : -1;
        if (o == '{' && !interval(low, high))
            return false;
        if (!open_repetition(start, first_tag) || !repeat(start, low, high) ||
            !close_repetition(start, first_tag))
            return false;
    }
}

// A branch: atoms, each with the operators that follow it, up to a "|",
// a closing parenthesis or the end.
bool compiler::branch(int depth)
{
    bool anchor = !extended; // whether a "^" here is an anchor
    for (bool first = true; !branch_ends(depth);) {
        // In a basic expression a star right after a leading anchor is
        // a star.
        if (anchor && *p == '^') {
            p++;
            anchor = false;
            if (!emit(op::line_start))
                return false;
            continue;
        }
        const int start = count, first_tag = tags;
        if (!atom(depth, first) || !repetitions(start, first_tag))
            return false;
        first = anchor = false;
    }
    return true;
}

// A backslash and what it escapes.
bool compiler::escape(int depth)
{
    const byte e = *p++;
    if (e == 0)
        return fail(REG_EESCAPE);
    if (e >= '1' && e <= '9') {
        const int n = e - '0';
        if (!(closed & (1u << n)))
            return fail(REG_ESUBREG);
        if (n > last_reference)
            last_reference = n;
        return emit(op::same_as, unsigned(n));
    }
    if (!extended) {
        if (e == '(')
            return group(depth);
        if (e == ')')
            return fail(REG_EPAREN);
        if (e == '{')
            return fail(REG_BADRPT);
    }
    return emit_byte(e);
}

bool compiler::atom(int depth, bool first)
{
    const byte c = *p++;
    switch (c) {
    case '.':
        return emit_any();
    case '[':
        return bracket();
    case '\\':
        return escape(depth);
    case '(':
        if (extended)
            return group(depth);
        break;
    case '+':
    case '?':
    case '{':
        if (extended)
            return fail(REG_BADRPT);
        break;
    case '*':
        // A basic expression's star is literal where it repeats nothing.
        if (extended || !first)
            return fail(REG_BADRPT);
        break;
    case '^':
        if (extended)
            return emit(op::line_start);
        break;
    case '$':
        // In a basic expression an anchor only at the end of the branch.
        if (extended || branch_ends(depth))
            return emit(op::line_end);
        break;
    }
    return emit_byte(c);
}

// A parenthesised subexpression, after its opening parenthesis.
bool compiler::group(int depth)
{
    if (depth >= max_depth || groups >= max_groups)
        return fail(REG_ESPACE);
    const int g = ++groups;
    void *q = grow(group_tag, group_capacity, g + 1, sizeof *group_tag, max_groups + 1);
    if (!q)
        return false;
    group_tag = static_cast<unsigned short *>(q);
    const int t = tags++;
    group_tag[g] = static_cast<unsigned short>(t);
    if (!emit(op::record, unsigned(2 * t)) || !alternation(depth + 1))
        return false;
    if (!take(')'))
        return fail(REG_EPAREN);
    if (g < 10)
        closed |= 1u << g;
    return emit(op::record, unsigned(2 * group_tag[g] + 1));
}

// A repetition has two offset pairs of its own, numbered before the pairs
// inside it: where it starts and ends, so that an earlier repetition
// takes priority over a later one just as an earlier subexpression does
// (in a*(a*) the first star takes all), then its count of iterations,
// fewer first (so that (a|ab|b)* takes "ab" in one, and no empty
// iteration is added at the end).  Before the atom is repeated, the pairs
// inside it move up and each iteration gets its count...  (Out of line:
// inlined into the operator loop it costs some 70 bytes more.)
__attribute__((noinline)) bool compiler::open_repetition(int start, int first_tag)
{
    if (count == start)
        return true;
    if (tags + 2 > max_tags)
        return fail(REG_ESPACE);
    for (int i = start; i < count; i++)
        if ((code[i].code == op::record || code[i].code == op::count) && code[i].arg >= 2 * first_tag)
            code[i].arg = static_cast<unsigned short>(code[i].arg + 4);
    for (int g = 1; g <= groups; g++)
        if (group_tag[g] >= first_tag)
            group_tag[g] = static_cast<unsigned short>(group_tag[g] + 2);
    tags += 2;
    // A single byte's iterations are its length: no count needed.
    const op o = code[start].code;
    if (count == start + 1 && (o == op::byte_is || o == op::byte_in))
        return true;
    return insert(start, op::count, unsigned(2 * first_tag + 2), 1);
}

// ...and after it, the repetition is wrapped in its start, its count's
// start and its end.
bool compiler::close_repetition(int start, int first_tag)
{
    if (count == start)
        return true;
    const unsigned pair = unsigned(2 * first_tag);
    return insert(start, op::count, pair + 2) && insert(start, op::record, pair) && emit(op::record, pair + 1);
}

// Branches separated by "|": fork(A, rest) A jump(end) rest..., the
// jumps chained through x until the end is known.
bool compiler::alternation(int depth)
{
    // A back-reference names a subexpression closed before it in its own
    // branch: one in another branch never matched on the same path.
    const unsigned before = closed;
    unsigned after = 0;
    int start = count, pending = -1;
    for (;;) {
        if (!branch(depth))
            return false;
        if (!take('|'))
            break;
        after |= closed;
        closed = before;
        // The fork goes in front of the branch just read, the jump after
        // it, and the fork's other way past the jump.
        if (!insert_jump(start, op::fork, start + 1, count + 2) || !insert_jump(count, op::jump, pending, 0))
            return false;
        pending = count - 1;
        start = count;
    }
    closed |= after;
    while (pending >= 0) {
        const int next = code[pending].x;
        code[pending].x = count;
        pending = next;
    }
    return true;
}

// Which bytes can begin a match, and whether a match may be empty: the
// instructions reached from the first without reading a byte.
void first_bytes(program &g, const byte_set *sets, int *stack, byte *seen)
{
    const instruction *code = g.code();
    int top = 0;
    stack[top++] = 0;
    seen[0] = 1;
    while (top) {
        const instruction &t = code[stack[--top]];
        const int pc = int(&t - code);
        int next[2] = {pc + 1, -1};
        switch (t.code) {
        case op::byte_is:
            g.first.add(t.c);
            continue;
        case op::byte_in:
            for (int i = 0; i < 32; i++)
                g.first.bits[i] |= sets[t.arg].bits[i];
            continue;
        case op::accept:
        case op::same_as:
            g.may_be_empty = true;
            continue;
        case op::fork:
            next[0] = t.x, next[1] = t.y;
            break;
        case op::jump:
            next[0] = t.x;
            break;
        default:
            break;
        }
        for (int n : next)
            if (n >= 0 && !seen[n])
                seen[n] = 1, stack[top++] = n;
    }
}

} // namespace
} // namespace regex

using namespace regex;

extern "C" int regcomp(regex_t *preg, const char *pattern, int cflags)
{
    compiler k{};
    k.p = reinterpret_cast<const byte *>(pattern);
    k.extended = cflags & REG_EXTENDED;
    k.icase = cflags & REG_ICASE;
    k.newline = cflags & REG_NEWLINE;
    k.any_set = -1;
    k.tags = 1;
    // record 0, the expression, record 1, accept.
    if (k.emit(op::record) && k.alternation(0)) {
        if (*k.p != 0)
            k.fail(REG_EPAREN);
        else if (k.emit(op::record, 1))
            k.emit(op::accept);
    }
    program *g = nullptr;
    if (!k.error) {
        const size_t code_size = sizeof(instruction) * unsigned(k.count);
        const size_t set_size = sizeof(byte_set) * unsigned(k.set_count);
        const size_t size = sizeof(program) + code_size + set_size + 2 * (unsigned(k.groups) + 1);
        g = static_cast<program *>(malloc(size));
        // Scratch for the first-byte search: a stack and a mark per instruction.
        void *scratch = g ? malloc(unsigned(k.count) * (sizeof(int) + 1)) : nullptr;
        if (scratch) {
            *g = program{};
            g->flags = cflags;
            g->count = k.count;
            g->sets = k.set_count;
            g->groups = k.groups;
            g->tags = k.tags;
            g->last_reference = k.last_reference;
            memcpy(g->code(), k.code, code_size);
            byte *after = reinterpret_cast<byte *>(g->code() + k.count);
            memcpy(after, k.sets, set_size);
            unsigned short *tag = reinterpret_cast<unsigned short *>(after + set_size);
            tag[0] = 0;
            memcpy(tag + 1, k.group_tag + 1, 2 * unsigned(k.groups));
            int *stack = static_cast<int *>(scratch);
            byte *seen = reinterpret_cast<byte *>(stack + k.count);
            memset(seen, 0, unsigned(k.count));
            first_bytes(*g, k.sets, stack, seen);
            free(scratch);
        } else {
            free(g);
            g = nullptr;
            k.error = REG_ESPACE;
        }
    }
    free(k.code);
    free(k.sets);
    free(k.group_tag);
    if (k.error)
        return k.error;
    preg->re_nsub = size_t(k.groups);
    preg->__re_program = g;
    return 0;
}

extern "C" void regfree(regex_t *preg)
{
    free(preg->__re_program);
    preg->__re_program = nullptr;
}
