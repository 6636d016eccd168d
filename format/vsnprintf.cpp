// The formatting engine.  One pass over the format, driven by a five-state
// machine; every character goes straight to its final place in the
// caller's buffer, or is only counted when it falls beyond the size.  No
// allocation and no scratch buffer: an integer field is measured first
// (digits, separators, sign, prefix, fill) and its digits are then placed
// right to left where they belong.
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

namespace {

using u32 = unsigned int;
using u64 = unsigned long long;

// The flag characters, each at the index of its bit.
constexpr char flag_chars[] = "0-+' #";
enum : u32 {
    zero_fill = 0x01,
    left = 0x02,
    plus = 0x04,
    grouped = 0x08,
    space = 0x10,
    alternate = 0x20,
    is_signed = 0x40, // set by d and i
    upper = 0x80,     // set by X and P
};
static_assert(flag_chars[0] == '0' && flag_chars[1] == '-' && flag_chars[2] == '+' &&
              flag_chars[3] == '\'' && flag_chars[4] == ' ' && flag_chars[5] == '#');
static_assert(zero_fill == 1u << 0 && left == 1u << 1 && plus == 1u << 2 &&
              grouped == 1u << 3 && space == 1u << 4 && alternate == 1u << 5);

u32 flag_bit(char c)
{
    for (u32 i = 0; flag_chars[i]; i++)
        if (flag_chars[i] == c)
            return 1u << i;
    return 0;
}

// Length modifiers: a rank step, or a rank that replaces the one so far.
struct rank_modifier {
    char c;
    signed char step;
    bool sets;
};
constexpr rank_modifier rank_modifiers[] = {
    {'h', -1, false}, {'l', 1, false}, {'L', 2, false}, {'q', 2, false},
    {'j', 2, true},   {'z', 1, true},  {'t', 1, true},
};
enum : int { rank_char = -2, rank_short = -1, rank_int = 0, rank_long = 1, rank_long_long = 2 };

const rank_modifier *find_rank_modifier(char c)
{
    for (const rank_modifier &m : rank_modifiers)
        if (m.c == c)
            return &m;
    return nullptr;
}

constexpr char lower_digits[] = "0123456789abcdef";
constexpr char upper_digits[] = "0123456789ABCDEF";
constexpr char null_text[] = "(null)";

// 10 to the power i, for counting decimal digits without dividing.
constexpr u64 powers_of_ten[] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull,
    100000000ull, 1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull,
    10000000000000ull, 100000000000000ull, 1000000000000000ull, 10000000000000000ull,
    100000000000000000ull, 1000000000000000000ull, 10000000000000000000ull,
};
constexpr bool powers_are_right()
{
    u64 p = 1;
    for (u64 q : powers_of_ten) {
        if (q != p)
            return false;
        p *= 10;
    }
    return true;
}
static_assert(powers_are_right() && sizeof powers_of_ten / sizeof *powers_of_ten == 20);

// A 64-bit magnitude is cut into 9-digit pieces until it fits in 32 bits.
constexpr u32 decimal_piece = 1000000000u;
constexpr u32 decimal_piece_digits = 9;

// Where the output goes.  Every character produced counts; only the ones
// at an offset below the size are stored.
struct output {
    char *buffer;
    size_t size;
    u32 count;

    void put(char c)
    {
        if (count < size)
            buffer[count] = c;
        ++count;
    }
    void put_at(u32 at, char c)
    {
        if (at < size)
            buffer[at] = c;
    }
    u32 room() const { return count < size ? (u32)(size - count) : 0; }
    // n copies of c: stored while they fit, the rest only counted.
    void fill(char c, u32 n)
    {
        u32 stored = n < room() ? n : room();
        for (u32 i = 0; i < stored; i++)
            buffer[count + i] = c;
        count += n;
    }
    void bytes(const char *s, u32 n)
    {
        u32 stored = n < room() ? n : room();
        memcpy(buffer + count, s, stored);
        count += n;
    }
};

// One conversion specification.  A negative precision means none.
struct specification {
    u32 flags = 0;
    int width = 0;
    int precision = -1;
    int rank = 0;
};

// number * 10 + digit, held at the ends of int's range instead of
// overflowing: a width of 99999999999 is as wide as an int can say.
int append_digit(int number, int digit)
{
    constexpr int top = INT_MAX / 10, bottom = INT_MIN / 10;
    if (number > top || (number == top && digit > INT_MAX % 10))
        return INT_MAX;
    if (number < bottom)
        return INT_MIN;
    return number * 10 + digit;
}

// The magnitude of a * width, which may be INT_MIN.
int width_of(int argument)
{
    u32 magnitude = argument < 0 ? 0u - (u32)argument : (u32)argument;
    return magnitude > INT_MAX ? INT_MAX : (int)magnitude;
}

u32 digit_count(u64 v, u32 base)
{
    if (v == 0)
        return 0;
    if (base == 10) {
        u32 n = 1;
        while (n < 20 && v >= powers_of_ten[n])
            n++;
        return n;
    }
    u32 hi = (u32)(v >> 32);
    u32 bits = hi ? 64 - __builtin_clz(hi) : 32 - __builtin_clz((u32)v);
    return base == 16 ? (bits + 3) / 4 : (bits + 2) / 3;
}

// Places digits right to left from a position, with a separator after
// every `group` digits counted from the right.
struct digit_placer {
    output &out;
    u32 at;
    u32 group; // ~0 without grouping
    u32 run;
    const char *digits;

    void place(u32 digit)
    {
        if (run == group) {
            out.put_at(at--, '_');
            run = 0;
        }
        out.put_at(at--, digits[digit]);
        run++;
    }
    void place_decimal(u32 w, u32 n)
    {
        for (; n; n--, w /= 10)
            place(w % 10);
    }
};

// The magnitude's own `own` digits, least significant first.  32-bit
// division by 10 and shifts for the other bases; a magnitude beyond 32 bits
// costs one 64-bit division per nine decimal digits.
void place_own_digits(digit_placer &p, u64 v, u32 own, u32 base)
{
    if (base == 10) {
        while (v >> 32) {
            u64 q = v / decimal_piece;
            p.place_decimal((u32)v - (u32)q * decimal_piece, decimal_piece_digits);
            own -= decimal_piece_digits;
            v = q;
        }
        p.place_decimal((u32)v, own);
        return;
    }
    u32 shift = base == 16 ? 4 : 3;
    for (; v >> 32; own--) {
        p.place((u32)v & (base - 1));
        v = base == 16 ? v >> 4 : v >> 3;
    }
    for (u32 w = (u32)v; own; own--, w >>= shift)
        p.place(w & (base - 1));
}

void integer_field(output &out, const specification &spec, u64 value, u32 base)
{
    u32 flags = spec.flags;
    bool negative = (flags & is_signed) && (long long)value < 0;
    u64 magnitude = negative ? 0 - value : value;
    char sign = negative ? '-' : (flags & plus) ? '+' : (flags & space) ? ' ' : 0;

    // n digits: at least the precision; one more leading 0 for octal's #;
    // always at least one.
    u32 own = digit_count(magnitude, base);
    int minimum = spec.precision;
    if ((flags & alternate) && base == 8 && (int)own >= spec.precision)
        minimum = (int)own + 1;
    u32 n = own;
    if ((int)n < minimum)
        n = (u32)minimum;
    else if (magnitude == 0)
        n = 1;

    u32 group = (flags & grouped) ? (base == 16 ? 4 : 3) : 0;
    u32 length = n + (group ? (n - 1) / group : 0);
    bool prefix = (flags & alternate) && base == 16;
    u32 total = length + (sign ? 1 : 0) + (prefix ? 2 : 0);
    u32 pad = (u32)spec.width > total ? (u32)spec.width - total : 0;

    if (!(flags & (left | zero_fill)))
        out.fill(' ', pad);
    if (sign)
        out.put(sign);
    if (prefix) {
        out.put('0');
        out.put(flags & upper ? 'X' : 'x');
    }
    if ((flags & (left | zero_fill)) == zero_fill)
        out.fill('0', pad);

    u32 start = out.count;
    out.count += length;
    // The precision's leading zeros, left to right and only as far as the
    // buffer reaches, so that a huge precision costs nothing beyond it.
    u32 at = start;
    for (u32 i = n; i-- > own && at < out.size;) {
        out.buffer[at++] = '0';
        if (group && i && i % group == 0)
            out.put_at(at++, '_');
    }
    digit_placer placer{out, start + length - 1, group ? group : ~0u, 0,
                        flags & upper ? upper_digits : lower_digits};
    place_own_digits(placer, magnitude, own, base);

    if (flags & left)
        out.fill(' ', pad);
}

// s and c: the first `length` bytes of s, cut to the precision, filled to
// the width.
void string_field(output &out, const specification &spec, const char *s, u32 length)
{
    if (spec.precision >= 0 && length > (u32)spec.precision)
        length = (u32)spec.precision;
    u32 pad = (u32)spec.width > length ? (u32)spec.width - length : 0;
    if (!(spec.flags & left))
        out.fill(spec.flags & zero_fill ? '0' : ' ', pad);
    out.bytes(s, length);
    if (spec.flags & left)
        out.fill(' ', pad);
}

// Arguments come as 32-bit words (int, unsigned, pointers) or 64-bit
// pairs; one place each takes them from the list, which keeps the code
// that va_arg expands to out of every conversion.
[[gnu::noinline]] u32 next_word(va_list &args)
{
    return va_arg(args, u32);
}

[[gnu::noinline]] u64 next_pair(va_list &args)
{
    return va_arg(args, u64);
}

// An integer argument of the given rank, widened to 64 bits.
u64 integer_argument(va_list &args, int rank, bool is_signed_conversion)
{
    if (rank == rank_long_long)
        return next_pair(args);
    u32 v = next_word(args);
    if (is_signed_conversion) {
        int s = rank == rank_char ? (signed char)v : rank == rank_short ? (short)v : (int)v;
        return (u64)(long long)s;
    }
    return rank == rank_char ? (unsigned char)v : rank == rank_short ? (unsigned short)v : v;
}

void store_count(void *where, int rank, u32 count)
{
    switch (rank) {
    case rank_char:
        *(signed char *)where = (signed char)count;
        break;
    case rank_short:
        *(short *)where = (short)count;
        break;
    case rank_long_long:
        *(u64 *)where = count;
        break;
    default:
        *(int *)where = (int)count;
    }
}

// Performs conversion c.
void convert(output &out, specification &spec, char c, va_list &args)
{
    u32 base = 10;
    switch (c) {
    case 'd':
    case 'i':
        spec.flags |= is_signed;
        break;
    case 'u':
        break;
    case 'o':
        base = 8;
        break;
    case 'X':
        spec.flags |= upper;
        [[fallthrough]];
    case 'x':
        base = 16;
        break;
    case 'P':
        spec.flags |= upper;
        [[fallthrough]];
    case 'p':
        spec.flags |= alternate;
        spec.precision = 8;
        integer_field(out, spec, next_word(args), 16);
        return;
    case 'c': {
        char ch = (char)next_word(args);
        string_field(out, spec, &ch, 1);
        return;
    }
    case 's': {
        const char *s = (const char *)next_word(args);
        if (!s)
            s = null_text;
        // A negative precision (none) becomes the largest size_t.
        string_field(out, spec, s, (u32)strnlen(s, (size_t)spec.precision));
        return;
    }
    case 'n':
        store_count((void *)next_word(args), spec.rank, out.count);
        return;
    default: // not a conversion: the character itself, taking no argument
        out.put(c);
        return;
    }
    integer_field(out, spec, integer_argument(args, spec.rank, spec.flags & is_signed), base);
}

enum class state { literal, flags, width, precision, conversion };

} // namespace

extern "C" int vsnprintf(char *buffer, size_t size, const char *format, va_list caller_args)
{
    // A va_list parameter is a pointer here; the helpers take the list
    // itself by reference.
    va_list args;
    va_copy(args, caller_args);
    output out{buffer, size, 0};
    specification spec;
    state st = state::literal;

    // A character that ends a state is examined again in the next one, so
    // only the branches that take it step past it.
    for (const char *f = format; char c = *f;) {
        switch (st) {
        case state::literal:
            if (c == '%') {
                spec = specification{};
                st = state::flags;
            } else {
                out.put(c);
            }
            break;
        case state::flags:
            if (u32 bit = flag_bit(c)) {
                spec.flags |= bit;
                break;
            }
            st = state::width;
            continue;
        case state::width:
            if (c >= '0' && c <= '9') {
                spec.width = append_digit(spec.width, c - '0');
            } else if (c == '*') {
                int w = (int)next_word(args);
                if (w < 0)
                    spec.flags |= left;
                spec.width = width_of(w);
            } else if (c == '.') {
                spec.precision = 0;
                st = state::precision;
            } else {
                st = state::conversion;
                continue;
            }
            break;
        case state::precision:
            if (c >= '0' && c <= '9') {
                spec.precision = append_digit(spec.precision, c - '0');
            } else if (c == '*') {
                int p = (int)next_word(args);
                spec.precision = p < 0 ? -1 : p;
            } else {
                st = state::conversion;
                continue;
            }
            break;
        case state::conversion:
            if (const rank_modifier *m = find_rank_modifier(c)) {
                spec.rank = m->sets ? m->step : spec.rank + m->step;
                break;
            }
            spec.rank = spec.rank < rank_char ? rank_char
                        : spec.rank > rank_long_long ? rank_long_long
                                                     : spec.rank;
            convert(out, spec, c, args);
            st = state::literal;
            break;
        }
        f++;
    }

    // A specification left open at the end prints nothing.
    if (out.count < size)
        buffer[out.count] = 0;
    else if (size)
        buffer[size - 1] = 0;
    va_end(args);
    return (int)out.count;
}
