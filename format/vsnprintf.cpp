// The formatting engine.  One pass over the format, driven by a five-state
// machine; every character goes straight to its final place in the
// caller's buffer, or is only counted when it falls beyond the size.  No
// allocation and no scratch buffer: an integer field is measured first
// (digits, separators, sign, prefix, fill) and its digits are then placed
// right to left where they belong.
#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <tinyrt.h>

#include "string/byte_step.h"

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

// Every flag character lies between ' ' and '0': one look-up in a table
// made from flag_chars gives a character's bit, or 0.
constexpr char first_flag = ' ', last_flag = '0';
struct flag_table {
    unsigned char bit[last_flag - first_flag + 1] = {};
    constexpr flag_table()
    {
        for (u32 i = 0; flag_chars[i]; i++)
            bit[flag_chars[i] - first_flag] = (unsigned char)(1u << i);
    }
};
constexpr flag_table flag_bits;
static_assert(flag_bits.bit['#' - first_flag] == alternate && flag_bits.bit['!' - first_flag] == 0);

u32 flag_bit(char c)
{
    u32 i = (u32)(unsigned char)c - first_flag;
    return i < sizeof flag_bits.bit ? flag_bits.bit[i] : 0;
}

// Size ranks, after clamping.
enum : int { rank_char = -2, rank_short = -1, rank_int = 0, rank_long = 1, rank_long_long = 2 };

constexpr char lower_digits[] = "0123456789abcdef";
constexpr char upper_digits[] = "0123456789ABCDEF";
constexpr char null_text[] = "(null)";

// 10 to the power i, for counting a magnitude's decimal digits without
// dividing.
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
    return sizeof powers_of_ten / sizeof *powers_of_ten == 20;
}
static_assert(powers_are_right());

// A magnitude beyond 32 bits is cut, from its low end, into 32-bit pieces
// of a fixed digit count: nine decimal digits by one 64-bit division, ten
// octal or eight hexadecimal digits by a shift.  What is left above them
// is the next piece, until it fits in 32 bits.
struct radix {
    u32 base;
    u32 shift;        // log2 of the base, 0 for decimal
    u32 piece_digits; // digits of one piece
};
constexpr radix octal{8, 3, 10}, decimal{10, 0, 9}, hexadecimal{16, 4, 8};
static_assert(octal.shift * octal.piece_digits <= 32 && hexadecimal.shift * hexadecimal.piece_digits == 32);
static_assert(powers_of_ten[decimal.piece_digits] == 1000000000u);

// The count that says the output has grown past what an int can count.
// One step (a stretch of literal text or one field) adds less than 4 GiB
// and starts from INT_MAX at most, so a count that came out smaller than
// it went in has wrapped.
constexpr u32 count_overflow = (u32)INT_MAX + 1;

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
    u32 room() const { return count < size ? (u32)(size - count) : 0; }
    // n copies of c: stored while they fit, the rest only counted.
    [[gnu::always_inline]] void fill(char c, u32 n)
    {
        if (n)
            fill_some(c, n);
    }
    [[gnu::noinline]] void fill_some(char c, u32 n)
    {
        char *to = buffer + count;
        for (u32 k = n < room() ? n : room(); k; k--)
            *to++ = c;
        count += n;
    }
    void bytes(const char *s, u32 n)
    {
        u32 stored = n < room() ? n : room();
        for (u32 i = 0; i < stored; i++)
            buffer[count + i] = s[i];
        count += n;
    }
    // The bytes of s before its NUL, at most limit of them: stored as they
    // are read while they fit, and only what lies beyond is measured.
    // Returns how many.
    u32 text(const char *s, u32 limit)
    {
        u32 stored = limit < room() ? limit : room();
        const unsigned char *from = byte_step::before(s);
        unsigned char *to = byte_step::before(buffer + count);
        if (stored) {
            do {
                unsigned c = byte_step::whole(*++from);
                if (!c)
                    goto measured;
                *++to = (unsigned char)c;
            } while (--stored);
        }
        // Past the bytes stored: the rest is only measured.
        from++;
        from += strnlen((const char *)from, limit - (u32)(from - (const unsigned char *)s));
    measured:
        u32 n = (u32)(from - (const unsigned char *)s);
        count += n;
        return n;
    }
};

// One conversion specification.  A negative precision means none.  The
// fields take its members as values: a reference to it would keep the
// whole specification in memory while the format is read.
struct specification {
    u32 flags = 0;
    int width = 0;
    int precision = -1;
    int rank = 0;
};

// number * 10 + digit, held at the ends of int's range instead of
// overflowing: a width of 99999999999 is as wide as an int can say.
[[gnu::noinline]] int append_digit_held(int number, int digit)
{
    constexpr int top = INT_MAX / 10, bottom = INT_MIN / 10;
    if (number > top || (number == top && digit > INT_MAX % 10))
        return INT_MAX;
    if (number < bottom)
        return INT_MIN;
    return number * 10 + digit;
}

// The common short number, far from both ends, without a call.
[[gnu::always_inline]] inline int append_digit(int number, int digit)
{
    return (u32)number < INT_MAX / 10 ? number * 10 + digit : append_digit_held(number, digit);
}

// The magnitude of a * width, which may be INT_MIN.
int width_of(int argument)
{
    u32 magnitude = argument < 0 ? 0u - (u32)argument : (u32)argument;
    return magnitude > INT_MAX ? INT_MAX : (int)magnitude;
}

// The digits of v: from its bit length for the bases that are powers of
// two; for decimal, (bits * 1233) >> 12 is the power of ten just below or
// at v's, and one comparison settles which.
constexpr u32 digit_count(u64 v, const radix &r)
{
    u32 hi = (u32)(v >> 32), lo = (u32)v;
    u32 bits = hi ? 64 - __builtin_clz(hi) : lo ? 32 - __builtin_clz(lo) : 0;
    if (r.shift)
        return (bits + r.shift - 1) / r.shift;
    u32 below = (bits * 1233) >> 12;
    return below + (v >= powers_of_ten[below]);
}

constexpr u32 digits_by_division(u64 v, u32 base)
{
    u32 n = 0;
    for (; v; v /= base)
        n++;
    return n;
}
constexpr bool count_is_right(u64 v)
{
    const radix *radices[] = {&octal, &decimal, &hexadecimal};
    for (const radix *r : radices)
        if (digit_count(v, *r) != digits_by_division(v, r->base))
            return false;
    return true;
}
// Either side of every power of ten and of two.
constexpr bool digit_counts_are_right()
{
    for (u64 p : powers_of_ten)
        if (!count_is_right(p - 1) || !count_is_right(p) || !count_is_right(p + 1))
            return false;
    for (u32 i = 0; i < 64; i++) {
        u64 p = 1ull << i;
        if (!count_is_right(p - 1) || !count_is_right(p) || !count_is_right(p + 1))
            return false;
    }
    return count_is_right(~0ull);
}
static_assert(digit_counts_are_right());

// The precision's leading zeros of an n-digit field whose magnitude has
// `own` digits, left to right from position `at` and only as far as the
// buffer reaches, so that a huge precision costs nothing beyond it.
[[gnu::noinline]] void leading_zeros(char *buffer, size_t size, u32 at, u32 n, u32 own, u32 group)
{
    for (u32 i = n; i-- > own && at < size;) {
        buffer[at++] = '0';
        if (group && i && i % group == 0 && at < size)
            buffer[at++] = '_';
    }
}

// A decimal magnitude whose part above its low 9 digits would not fit in
// 32 bits (its high word is 10^9 or more) first gives its top digits to
// one division by 10^18, which costs the long division 5 passes where one
// by 10^9 costs 35: the 18 digits below then need only one.  The one or
// two top digits are placed here, as digits 18 and 19 from the right of a
// field ending at `last`.  Decimal digits group by threes, so both lie
// past six separators, and a seventh stands to the right of digit 18.
// What is left, below 10^18, is returned.
constexpr u32 top_split = 1000000000u;
static_assert((u64)top_split << 32 > 1000000000000000000ull && ~0ull / 1000000000000000000ull < 100);
static_assert(18 % 3 == 0 && 19 / 3 == 18 / 3);

[[gnu::noinline]] u64 top_digits(char *buffer, size_t size, u32 last, u64 v, bool grouped)
{
    u64 below;
    u32 top = (u32)__udivmoddi4(v, 1000000000000000000ull, &below);
    u32 at = last - 18;
    if (grouped) {
        at -= 18 / 3;
        if (at + 1 < size)
            buffer[at + 1] = '_';
    }
    for (; top; top /= 10, at--)
        if (at < size)
            buffer[at] = (char)('0' + top % 10);
    return below;
}

// The n-digit field of a magnitude with `own` digits of its own, taking
// `length` positions from the output count: the leading zeros, then the
// magnitude's digits right to left from the field's last position, with a
// separator after every `group` digits counted from the right; positions
// at or past the size are skipped.  While the magnitude is wider than 32
// bits its low piece is split off and placed; the rest goes by the 32-bit
// divide (or a shift).
void digit_field(output &out, u64 v, u32 own, u32 n, u32 length, u32 group,
                 const radix &r, const char *digits)
{
    // Stores through char may alias out; locals keep these in registers.
    char *const buffer = out.buffer;
    const size_t size = out.size;
    u32 at = out.count;
    out.count += length;

    if (n > own)
        leading_zeros(buffer, size, at, n, own, group);

    at = out.count - 1;
    const u32 shift = r.shift, mask = r.base - 1;
    u32 until_separator = group;
    auto store = [&](char c) __attribute__((always_inline)) {
        if (at < size)
            buffer[at] = c;
        at--;
    };
    while (own) {
        u32 w, count = own;
        if (v >> 32) {
            u64 rest;
            u32 below; // the part of the low word that belongs to rest
            if (shift == 0) {
                if ((u32)(v >> 32) >= top_split) {
                    v = top_digits(buffer, size, at, v, group != 0);
                    own = 18;
                }
                rest = v / 1000000000u;
                below = (u32)rest * 1000000000u;
            } else if (shift == 4) {
                rest = v >> 32;
                below = 0;
            } else {
                rest = v >> 30;
                below = (u32)rest << 30;
            }
            w = (u32)v - below;
            count = r.piece_digits;
            v = rest;
        } else {
            w = (u32)v;
        }
        own -= count;
        // One loop per kind, so that the common ones test nothing they
        // need not.
        if (group) {
            for (; count; count--) {
                u32 digit = shift ? w & mask : w % 10;
                w = shift ? w >> shift : w / 10;
                if (until_separator-- == 0) {
                    store('_');
                    until_separator = group - 1;
                }
                store(digits[digit]);
            }
        } else if (shift) {
            for (; count; count--, w >>= shift)
                store(digits[w & mask]);
        } else {
            for (; count; count--, w /= 10)
                store(digits[w % 10]);
        }
    }
}

void integer_field(output &out, u64 value, const radix &r, u32 flags, int width, int precision)
{
    bool negative = (flags & is_signed) && (long long)value < 0;
    u64 magnitude = negative ? 0 - value : value;
    char sign = negative ? '-' : (flags & plus) ? '+' : (flags & space) ? ' ' : 0;

    // n digits: at least the precision; one more leading 0 for octal's #;
    // always at least one.
    u32 own = digit_count(magnitude, r);
    int minimum = precision;
    u32 group = 0;
    bool prefix = false;
    if (flags & (alternate | grouped)) { // the rare ones, tested once
        if (flags & alternate) {
            if (r.base == 8 && (int)own >= precision)
                minimum = (int)own + 1;
            prefix = r.base == 16;
        }
        if (flags & grouped)
            group = r.base == 16 ? 4 : 3;
    }
    u32 n = own;
    if ((int)n < minimum)
        n = (u32)minimum;
    else if (magnitude == 0)
        n = 1;
    u32 length = n + (group ? (n - 1) / group : 0);
    u32 total = length + (sign ? 1 : 0) + (prefix ? 2 : 0);
    // Only grouping makes a field longer than an int counts; its digits
    // would be placed past a wrapped count, so the call ends here.
    if (total > INT_MAX) {
        out.count = count_overflow;
        return;
    }
    u32 pad = (u32)width > total ? (u32)width - total : 0;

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

    digit_field(out, magnitude, own, n, length, group, r, flags & upper ? upper_digits : lower_digits);

    if (flags & left)
        out.fill(' ', pad);
    // Not a tail call: this function saves every register it may, and a
    // tail call restores them all in line (80 bytes) rather than through
    // the shared epilogue.
    __asm__("");
}

// A field of `length` known bytes, cut to the precision and filled to the
// width.
void string_field(output &out, const char *s, u32 length, u32 flags, int width, int precision)
{
    if (precision >= 0 && length > (u32)precision)
        length = (u32)precision;
    u32 pad = (u32)width > length ? (u32)width - length : 0;
    if (!(flags & left))
        out.fill(flags & zero_fill ? '0' : ' ', pad);
    out.bytes(s, length);
    if (flags & left)
        out.fill(' ', pad);
}

// s: its bytes up to the NUL, at most the precision.  Only a field filled
// on the left needs its length first; otherwise the bytes are stored as
// they are read, and only what lies past the size is measured.
void text_field(output &out, const char *s, u32 flags, int width, int precision)
{
    // Without a precision a string is read no further than 2^31 bytes:
    // that is past any count already, and a field never adds more.
    u32 limit = precision >= 0 ? (u32)precision : count_overflow;
    if (width && !(flags & left)) {
        string_field(out, s, (u32)strnlen(s, limit), flags, width, precision);
        return;
    }
    u32 n = out.text(s, limit);
    if ((u32)width > n)
        out.fill(' ', (u32)width - n);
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
    const radix *r = &decimal;
    switch (c) {
    case 'd':
    case 'i':
        spec.flags |= is_signed;
        break;
    case 'u':
        break;
    case 'o':
        r = &octal;
        break;
    case 'X':
        spec.flags |= upper;
        [[fallthrough]];
    case 'x':
        r = &hexadecimal;
        break;
    case 'P':
        spec.flags |= upper;
        [[fallthrough]];
    case 'p':
        spec.flags |= alternate;
        spec.precision = 8;
        integer_field(out, next_word(args), hexadecimal, spec.flags, spec.width, spec.precision);
        return;
    case 'c': {
        char ch = (char)next_word(args);
        string_field(out, &ch, 1, spec.flags, spec.width, spec.precision);
        return;
    }
    case 'm': // the text of errno, as %s prints it, taking no argument
              // (nothing before it in the call changes errno)
    case 's': {
        const char *s = c == 'm' ? strerror(errno) : (const char *)next_word(args);
        text_field(out, s ? s : null_text, spec.flags, spec.width, spec.precision);
        return;
    }
    case 'n':
        store_count((void *)next_word(args), spec.rank, out.count);
        return;
    default: // not a conversion: the character itself, taking no argument
        out.put(c);
        return;
    }
    integer_field(out, integer_argument(args, spec.rank, spec.flags & is_signed), *r, spec.flags,
                  spec.width, spec.precision);
}

// The length modifiers: each steps the rank or, for j, z and t, sets it.
struct rank_modifier {
    char c;
    signed char rank;
    bool sets;
};
constexpr rank_modifier rank_modifiers[] = {
    {'h', -1, false}, {'l', 1, false}, {'L', 2, false}, {'q', 2, false},
    {'j', rank_long_long, true}, {'z', rank_long, true}, {'t', rank_long, true},
};

// The same as a table from 'L' to 'z', the range the modifiers lie in: a
// step of -1 to 2 as 1 to 4, a rank that is set as 8 plus the rank.
constexpr char first_modifier = 'L', last_modifier = 'z';
struct modifier_table {
    unsigned char code[last_modifier - first_modifier + 1] = {};
    constexpr modifier_table()
    {
        for (const rank_modifier &m : rank_modifiers)
            code[m.c - first_modifier] = (unsigned char)(m.sets ? 8 + m.rank : 2 + m.rank);
    }
};
constexpr modifier_table modifier_codes;
static_assert(modifier_codes.code['h' - first_modifier] == 1 &&
              modifier_codes.code['j' - first_modifier] == 10 &&
              modifier_codes.code['d' - first_modifier] == 0);

// A length modifier's effect on the rank, or false when c is none.
bool modify_rank(int &rank, char c)
{
    u32 i = (u32)(unsigned char)c - first_modifier;
    u32 code = i < sizeof modifier_codes.code ? modifier_codes.code[i] : 0;
    if (!code)
        return false;
    rank = code >= 8 ? (int)code - 8 : rank + (int)code - 2;
    return true;
}

// The NUL after the first `count` characters, or in the last byte when
// they did not all fit.
void terminate(char *buffer, size_t size, u32 count)
{
    if (count < size)
        buffer[count] = 0;
    else if (size)
        buffer[size - 1] = 0;
}

bool is_digit(char c)
{
    return (u32)(c - '0') <= 9;
}

} // namespace

// The five states of a specification are the five stretches of the loop
// below, in order: literal text, flags, width, precision, conversion
// (modifiers, then the conversion character).  A character that does not
// belong to a state is looked at again by the next one; a NUL ends the
// format in any of them, and a specification left open prints nothing.
extern "C" int vsnprintf(char *buffer, size_t size, const char *format, va_list caller_args)
{
    // A va_list parameter is a pointer here; the helpers take the list
    // itself by reference.  The copy leaves the caller's list at its
    // start, which vfprintf and vasprintf count on when they format a
    // second time from it.
    va_list args;
    va_copy(args, caller_args);
    output out{buffer, size, 0};
    const char *f = format;
    u32 before = 0;
    int result;

    for (;;) {
        // The count never goes past INT_MAX, nor wraps.  No field adds
        // more than 2^31 to a count of at most INT_MAX, so the field just
        // done cannot have wrapped it, and one test says whether it went
        // over.
        u32 count = out.count;
        if (count > INT_MAX)
            goto overflow;
        // Literal: everything up to a %.  A stretch may be longer than
        // 2^31, so it is also tested for having gone round; an empty one
        // (after a conversion, at the start) is not tested at all.
        char c = *f;
        if (c && c != '%') {
            u32 start = count;
            do {
                if (count < size)
                    buffer[count] = c;
                count++;
                c = *++f;
            } while (c && c != '%');
            if (count > INT_MAX || count < start) {
                before = start;
                goto overflow;
            }
            out.count = count;
        }
        before = count;
        if (!c)
            break;
        specification spec;
        f++;

        // Flags, in any order, repeated or not.
        while (u32 bit = flag_bit(*f)) {
            spec.flags |= bit;
            f++;
        }

        // Width: digits, and * for an int argument, negative for the -
        // flag; digits after a * go on with the same number.
        for (;; f++) {
            if (is_digit(*f)) {
                spec.width = append_digit(spec.width, *f - '0');
            } else if (*f == '*') {
                int w = (int)next_word(args);
                if (w < 0)
                    spec.flags |= left;
                spec.width = width_of(w);
            } else {
                break;
            }
        }

        // Precision: after a dot, digits and *; a negative argument means
        // none.
        if (*f == '.') {
            spec.precision = 0;
            for (f++;; f++) {
                if (is_digit(*f)) {
                    spec.precision = append_digit(spec.precision, *f - '0');
                } else if (*f == '*') {
                    int p = (int)next_word(args);
                    spec.precision = p < 0 ? -1 : p;
                } else {
                    break;
                }
            }
        }

        // Conversion: length modifiers in the order given, then the
        // character that names the conversion.
        while (modify_rank(spec.rank, *f))
            f++;
        if (!*f)
            break;
        spec.rank = spec.rank < rank_char ? rank_char
                    : spec.rank > rank_long_long ? rank_long_long
                                                 : spec.rank;
        convert(out, spec, *f++, args);
    }

    before = out.count;
    result = (int)before;
    goto done;
overflow:
    // The text before the step that overflowed stays, terminated.
    errno = EOVERFLOW;
    result = -1;
done:
    terminate(buffer, size, before);
    va_end(args);
    return result;
}
