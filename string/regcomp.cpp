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

struct compiler {
    const byte *p;
    bool extended, icase, newline;
    int error;
    instruction *code;
    int count, capacity;
    byte_set *sets;
    int set_count, set_capacity;
    int any_set;     // the set of ".", once made
    int groups;      // opened so far
    int tags;        // offset pairs: the whole match, the subexpressions, the repetitions
    unsigned short *group_tag; // each subexpression's pair
    int group_capacity;
    unsigned closed; // groups 1 to 9 that have closed
    int last_reference;

    bool fail(int e)
    {
        if (!error)
            error = e;
        return false;
    }

    // Room for n more instructions.
    bool reserve(int n)
    {
        if (count + n > max_instructions)
            return fail(REG_ESPACE);
        if (count + n <= capacity)
            return true;
        int c = capacity * 2;
        if (c < count + n)
            c = count + n + 16;
        if (c > max_instructions)
            c = max_instructions;
        void *q = realloc(code, sizeof(instruction) * unsigned(c));
        if (!q)
            return fail(REG_ESPACE);
        code = static_cast<instruction *>(q);
        capacity = c;
        return true;
    }

    void emit(op o, int x = 0, int y = 0, unsigned arg = 0, byte c = 0)
    {
        code[count++] = instruction{o, c, static_cast<unsigned short>(arg), x, y};
    }

    bool emit_one(op o, int x = 0, int y = 0, unsigned arg = 0, byte c = 0)
    {
        if (!reserve(1))
            return false;
        emit(o, x, y, arg, c);
        return true;
    }

    // Moves the code from `from` on up by n places, to be filled in.
    bool open_gap(int from, int n)
    {
        if (!reserve(n))
            return false;
        for (int i = count - 1; i >= from; i--) {
            instruction t = code[i];
            if (t.code == op::fork || t.code == op::jump)
                t.x += n, t.y += n;
            code[i + n] = t;
        }
        count += n;
        return true;
    }

    // Appends a copy of the code from..to.
    bool copy(int from, int to)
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

    int new_set()
    {
        if (set_count == set_capacity) {
            if (set_count == 0xffff)
                return fail(REG_ESPACE), -1;
            const int c = set_capacity * 2 + 4;
            void *q = realloc(sets, sizeof(byte_set) * unsigned(c));
            if (!q)
                return fail(REG_ESPACE), -1;
            sets = static_cast<byte_set *>(q);
            set_capacity = c;
        }
        sets[set_count] = byte_set{};
        return set_count++;
    }

    bool emit_byte(byte c)
    {
        const int other = c ^ 0x20;
        if (icase && fold_upper(c) != tolower(c)) {
            const int s = new_set();
            if (s < 0)
                return false;
            sets[s].add(c);
            sets[s].add(byte(other));
            return emit_one(op::byte_in, 0, 0, unsigned(s));
        }
        return emit_one(op::byte_is, 0, 0, 0, c);
    }

    bool emit_any()
    {
        if (any_set < 0) {
            any_set = new_set();
            if (any_set < 0)
                return false;
            for (int c = 1; c < 256; c++)
                if (!(newline && c == '\n'))
                    sets[any_set].add(byte(c));
        }
        return emit_one(op::byte_in, 0, 0, unsigned(any_set));
    }

    bool group(int depth);
    bool open_repetition(int start, int first_tag);
    bool close_repetition(int start, int first_tag);
    bool bracket();
    bool interval(int &low, int &high);
    bool repeat(int start, int low, int high);
    bool alternation(int depth);
    bool branch(int depth);
    bool atom(int depth, bool first);
};

// One end of a range, or a single character: a byte, or a collating
// symbol [.c.] of one byte.  Returns -1 on an error.
int bracket_character(compiler &k)
{
    if (k.p[0] == '[' && k.p[1] == '.') {
        const byte *q = k.p + 2;
        if (q[0] == 0)
            return k.fail(REG_EBRACK), -1;
        const byte *end = q + 1;
        while (*end && !(end[0] == '.' && end[1] == ']'))
            end++;
        if (!*end)
            return k.fail(REG_EBRACK), -1;
        if (end != q + 1)
            return k.fail(REG_ECOLLATE), -1;
        k.p = end + 2;
        return q[0];
    }
    return *k.p++;
}

bool compiler::bracket()
{
    const int s = new_set();
    if (s < 0)
        return false;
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
            break;
        }
        if (c == '[' && (p[1] == ':' || p[1] == '=')) {
            const byte kind = p[1];
            const byte *name = p + 2, *end = name;
            while (*end && !(end[0] == kind && end[1] == ']'))
                end++;
            if (!*end)
                return fail(REG_EBRACK);
            p = end + 2;
            if (kind == '=') {
                // An equivalence class: in one fixed character set, the
                // character alone.
                if (end - name != 1)
                    return fail(REG_ECOLLATE);
                set.add(*name);
            } else {
                const class_name *found = nullptr;
                for (const class_name &n : class_names)
                    if (size_t(end - name) == strlen(n.name) && !memcmp(name, n.name, size_t(end - name)))
                        found = &n;
                if (!found)
                    return fail(REG_ECTYPE);
                for (int x = 1; x < 256; x++)
                    if (found->mask ? char_class(x) & found->mask : isblank(x))
                        set.add(byte(x));
            }
            if (*p == '-' && p[1] != ']')
                return fail(REG_ERANGE);
            continue;
        }
        const int low = bracket_character(*this);
        if (low < 0)
            return false;
        int high = low;
        if (*p == '-' && p[1] != ']' && p[1] != 0) {
            p++;
            if (p[0] == '[' && (p[1] == ':' || p[1] == '='))
                return fail(REG_ERANGE);
            high = bracket_character(*this);
            if (high < 0)
                return false;
            if (high < low)
                return fail(REG_ERANGE);
        }
        for (int x = low; x <= high; x++)
            set.add(byte(x));
    }
    if (icase)
        for (int x = 1; x < 256; x++)
            if (set.has(byte(x)))
                set.add(byte(fold_upper(x))), set.add(byte(tolower(x)));
    if (negated)
        for (int i = 0; i < 32; i++)
            set.bits[i] = byte(~set.bits[i]);
    set.bits[0] &= byte(~1u); // the terminator is never matched
    if (negated && newline)
        set.bits['\n' >> 3] &= byte(~(1u << ('\n' & 7)));
    sets[s] = set;
    return emit_one(op::byte_in, 0, 0, unsigned(s));
}

// The bounds of an interval, after its opening brace; p is left past the
// closing one.  high is -1 for no upper bound.
bool compiler::interval(int &low, int &high)
{
    auto number = [this](int &n) {
        if (!isdigit(*p))
            return false;
        n = 0;
        while (isdigit(*p)) {
            if (n <= RE_DUP_MAX)
                n = n * 10 + (*p - '0');
            p++;
        }
        return true;
    };
    // {,n} is {0,n}, as Linux has it.
    bool valid = number(low) || *p == ',';
    if (*p == ',') {
        if (low < 0)
            low = 0;
        p++;
        if (!number(high))
            high = -1;
    } else {
        high = low;
    }
    if (valid && (extended ? *p == '}' : p[0] == '\\' && p[1] == '}')) {
        p += extended ? 1 : 2;
        if (low > RE_DUP_MAX || high > RE_DUP_MAX || (high >= 0 && high < low))
            return fail(REG_BADBR);
        return true;
    }
    // A brace that does not close is unmatched; one that closes holds
    // something other than bounds.
    for (; *p; p++)
        if (extended ? *p == '}' : p[0] == '\\' && p[1] == '}')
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
        if (!open_gap(start, 1))
            return false;
        atom = start + 1;
        code[start] = instruction{op::fork, 0, 0, start + 1, -1};
        if (high < 0) {
            if (!emit_one(op::jump, start))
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
        return emit_one(op::fork, count - length, count + 1);
    for (; placed < high; placed++) {
        if (!reserve(1))
            return false;
        emit(op::fork, count + 1, -1);
        if (!copy(atom, atom + length))
            return false;
    }
    for (int i = start; i < count; i++)
        if (code[i].code == op::fork && code[i].y == -1)
            code[i].y = count;
    return true;
}

// A branch: atoms, each with the operators that follow it, up to a "|",
// a closing parenthesis or the end.
bool compiler::branch(int depth)
{
    bool anchor = !extended; // whether a "^" here is an anchor
    for (bool first = true;;) {
        const byte c = p[0];
        if (c == 0)
            return true;
        if (extended ? c == '|' || (c == ')' && depth > 0)
                     : c == '\\' && (p[1] == '|' || (p[1] == ')' && depth > 0)))
            return true;
        // In a basic expression a star right after a leading anchor is
        // a star.
        if (anchor && c == '^') {
            p++;
            anchor = false;
            if (!emit_one(op::line_start))
                return false;
            continue;
        }
        const int start = count, first_tag = tags;
        if (!atom(depth, first))
            return false;
        first = anchor = false;
        // Operators after the atom.  In a basic expression only a star
        // and \{ \} (and \+ \? as Linux has them), and only one.
        for (int repeats = 0;; repeats++) {
            int low, high;
            const bool operator_next = *p == '*' || (extended ? *p == '+' || *p == '?' || *p == '{'
                                                              : p[0] == '\\' && (p[1] == '{' || p[1] == '+' || p[1] == '?'));
            // Nothing repeats an anchor of an extended expression, and no
            // star or interval a repetition in a basic one.
            const op o = code[start].code;
            if (operator_next && ((extended && count == start + 1 && (o == op::line_start || o == op::line_end)) ||
                                  (!extended && repeats && (*p == '*' || p[1] == '{'))))
                return fail(REG_BADRPT);
            if (*p == '*') {
                p++, low = 0, high = -1;
            } else if (extended && *p == '+') {
                p++, low = 1, high = -1;
            } else if (extended && *p == '?') {
                p++, low = 0, high = 1;
            } else if (!extended && p[0] == '\\' && (p[1] == '+' || p[1] == '?')) {
                low = p[1] == '+', high = p[1] == '+' ? -1 : 1;
                p += 2;
            } else if (extended ? *p == '{' : p[0] == '\\' && p[1] == '{') {
                p += extended ? 1 : 2;
                low = -1;
                if (!interval(low, high))
                    return false;
            } else {
                break;
            }
            if (!open_repetition(start, first_tag) || !repeat(start, low, high) ||
                !close_repetition(start, first_tag))
                return false;
        }
    }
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
        break;
    case '(':
        if (extended)
            return group(depth);
        return emit_byte(c);
    case '+':
    case '?':
    case '{':
        if (extended)
            return fail(REG_BADRPT);
        return emit_byte(c);
    case '*':
        // A basic expression's star is literal where it repeats nothing.
        if (extended || !first)
            return fail(REG_BADRPT);
        return emit_byte(c);
    case '^':
        if (extended)
            return emit_one(op::line_start);
        return emit_byte(c);
    case '$':
        // In a basic expression an anchor only at the end of the branch.
        if (extended || p[0] == 0 || (p[0] == '\\' && (p[1] == '|' || (p[1] == ')' && depth > 0))))
            return emit_one(op::line_end);
        return emit_byte(c);
    default:
        return emit_byte(c);
    }
    // A backslash and what it escapes.
    const byte e = *p++;
    if (e == 0)
        return fail(REG_EESCAPE);
    if (e >= '1' && e <= '9') {
        const int n = e - '0';
        if (!(closed & (1u << n)))
            return fail(REG_ESUBREG);
        if (n > last_reference)
            last_reference = n;
        return emit_one(op::same_as, 0, 0, unsigned(n));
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

// A parenthesised subexpression, after its opening parenthesis.
bool compiler::group(int depth)
{
    if (depth >= max_depth || groups >= max_groups)
        return fail(REG_ESPACE);
    const int g = ++groups;
    if (g >= group_capacity) {
        const int c = group_capacity * 2 + 16;
        void *q = realloc(group_tag, sizeof(unsigned short) * unsigned(c));
        if (!q)
            return fail(REG_ESPACE);
        group_tag = static_cast<unsigned short *>(q);
        group_capacity = c;
    }
    const int t = tags++;
    group_tag[g] = static_cast<unsigned short>(t);
    if (!emit_one(op::record, 0, 0, unsigned(2 * t)) || !alternation(depth + 1))
        return false;
    if (extended ? *p != ')' : !(p[0] == '\\' && p[1] == ')'))
        return fail(REG_EPAREN);
    p += extended ? 1 : 2;
    if (g < 10)
        closed |= 1u << g;
    return emit_one(op::record, 0, 0, unsigned(2 * group_tag[g] + 1));
}

// A repetition has two offset pairs of its own, numbered before the pairs
// inside it: where it starts and ends, so that an earlier repetition
// takes priority over a later one just as an earlier subexpression does
// (in a*(a*) the first star takes all), then its count of iterations,
// fewer first (so that (a|ab|b)* takes "ab" in one, and no empty
// iteration is added at the end).  Before the atom is repeated, the pairs
// inside it move up and each iteration gets its count, which also clears
// those pairs (y: the end of them): a subexpression inside reports what
// it matched in the last iteration, or nothing if it took no part there...
bool compiler::open_repetition(int start, int first_tag)
{
    if (count == start)
        return true;
    if (tags + 2 > max_tags)
        return fail(REG_ESPACE);
    for (int i = start; i < count; i++)
        if ((code[i].code == op::record || code[i].code == op::count) && code[i].arg >= 2 * first_tag) {
            code[i].arg = static_cast<unsigned short>(code[i].arg + 4);
            if (code[i].code == op::count)
                code[i].y += 4;
        }
    for (int g = 1; g <= groups; g++)
        if (group_tag[g] >= first_tag)
            group_tag[g] = static_cast<unsigned short>(group_tag[g] + 2);
    tags += 2;
    // A single byte's iterations are its length: no count needed.
    const op o = code[start].code;
    if (count == start + 1 && (o == op::byte_is || o == op::byte_in))
        return true;
    if (!open_gap(start, 1))
        return false;
    code[start] = instruction{op::count, 1, static_cast<unsigned short>(2 * first_tag + 2), 0, 2 * tags};
    return true;
}

// ...and after it, the repetition is wrapped in its start, its count's
// start and its end.
bool compiler::close_repetition(int start, int first_tag)
{
    if (count == start)
        return true;
    if (!open_gap(start, 2))
        return false;
    code[start] = instruction{op::record, 0, static_cast<unsigned short>(2 * first_tag), 0, 0};
    code[start + 1] = instruction{op::count, 0, static_cast<unsigned short>(2 * first_tag + 2), 0, 0};
    return emit_one(op::record, 0, 0, unsigned(2 * first_tag + 1));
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
    if (!branch(depth))
        return false;
    while (extended ? *p == '|' : p[0] == '\\' && p[1] == '|') {
        p += extended ? 1 : 2;
        after |= closed;
        closed = before;
        if (!open_gap(start, 1))
            return false;
        if (!emit_one(op::jump, pending))
            return false;
        pending = count - 1;
        code[start] = instruction{op::fork, 0, 0, start + 1, count};
        start = count;
        if (!branch(depth))
            return false;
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
    if (k.emit_one(op::record, 0, 0, 0) && k.alternation(0)) {
        if (*k.p != 0)
            k.fail(REG_EPAREN);
        else if (k.emit_one(op::record, 0, 0, 1))
            k.emit_one(op::accept);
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
