// The input scanning engine: one pass over the format, driven by a
// seven-state machine.  It reads from a string or from a stream, keeps
// nothing between calls and allocates nothing.  From a string, integers
// are parsed in place by scan_unsigned_n, whose character budget carries
// the field width; from a stream, the bytes an integer can use are taken
// one by one under the same rules.  A stream gives up only the bytes the
// conversions take: the one byte looked at and not taken goes back with
// ungetc when the scan ends.
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <tinyrt/parse.h>

#include "string/char_class.h"

namespace {

enum class state : unsigned char {
    literal,       // matching format text against the input
    after_percent, // just after %: suppression, a width or the conversion
    width,         // in the width's digits
    conversion,    // length modifiers, then the conversion character
    set_first,     // the first character of a [ set, or its ^
    set_body,      // the set's further characters
    set_range,     // just after a - inside the set
};

// An input failure is running out of input where more was needed; a
// matching failure is input that does not fit the format.  Either ends
// the scan.
enum class failure : unsigned char { none, input, matching };

// No width given: no limit, the largest character budget there is.
constexpr size_t no_width = ~static_cast<size_t>(0);

[[gnu::always_inline]] inline bool is_space(int c) { return c >= 0 && (char_class((unsigned)c) & class_space); }

// One bit per byte value: bit b % 32 of word b / 32.
struct byte_set {
    uint32_t word[8];

    void clear()
    {
        for (uint32_t &w : word)
            w = 0;
    }
    void add(unsigned c) { word[c >> 5] |= 1u << (c & 31); }
    bool has(unsigned c) const { return (word[c >> 5] >> (c & 31)) & 1; }
};

// The input position, the count of stored conversions (the result) and
// the arguments, shared by the conversions of one call.  A stream's input
// is the byte looked at (ahead: a byte, EOF at the end, or none_ahead)
// and the count of bytes taken.
constexpr int none_ahead = -2;

struct scan {
    const unsigned char *in;
    const unsigned char *start;
    FILE *stream;
    int ahead;
    size_t taken;
    int count;
    va_list args;
};

// A stream's next byte: the one looked at, or a new one.
[[gnu::noinline]] int stream_peek(scan &k)
{
    if (k.ahead == none_ahead)
        k.ahead = fgetc(k.stream);
    return k.ahead;
}

// The next byte, not taken yet; EOF (-1) at the end of the input (a
// string's terminator, a stream's end of file or error).  Inline, so that
// a string costs what a pointer would.
[[gnu::always_inline]] inline int peek(scan &k)
{
    if (__builtin_expect(k.stream != nullptr, 0))
        return stream_peek(k);
    return *k.in ? *k.in : EOF;
}

// A stream's byte looked at, taken.
[[gnu::always_inline]] inline void stream_take(scan &k)
{
    k.ahead = none_ahead;
    k.taken++;
}

// Takes a stream's byte looked at and looks at the next, within width
// (which counts the byte taken): EOF once the width is used up, without
// reading past it.
int take_next(scan &k, size_t &width)
{
    stream_take(k);
    return --width ? stream_peek(k) : EOF;
}

// Takes the byte peek gave.
[[gnu::always_inline]] inline void take(scan &k)
{
    if (__builtin_expect(k.stream != nullptr, 0))
        stream_take(k);
    else
        k.in++;
}

size_t position(const scan &k) { return k.stream ? k.taken : (size_t)(k.in - k.start); }

[[gnu::always_inline]] inline bool at_end(scan &k) { return peek(k) == EOF; }

// Takes the next byte if it is c, which is not 0: whether it was.
[[gnu::always_inline]] inline bool take_if(scan &k, unsigned c)
{
    if (__builtin_expect(k.stream != nullptr, 0)) {
        if (stream_peek(k) != (int)c)
            return false;
        stream_take(k);
        return true;
    }
    if (*k.in != c)
        return false;
    k.in++;
    return true;
}

// A string's white space is passed over with a pointer of its own, in
// line; a stream's out of line.
const unsigned char *skip_string_space(const unsigned char *in)
{
    while (char_class(*in) & class_space)
        in++;
    return in;
}

[[gnu::noinline]] void skip_stream_space(scan &k)
{
    while (is_space(stream_peek(k)))
        stream_take(k);
}

[[gnu::always_inline]] inline void skip_space(scan &k)
{
    if (__builtin_expect(k.stream != nullptr, 0))
        skip_stream_space(k);
    else
        k.in = skip_string_space(k.in);
}

// One conversion specification: %, then *, the width and the length
// modifiers.  The rank is -2 (char) to 2 (long long) once clamped.
struct spec {
    bool suppress;
    size_t width;
    int rank;
};

// A stored conversion's destination; suppressed ones take no argument.
void *destination(scan &k, const spec &sp) { return sp.suppress ? nullptr : va_arg(k.args, void *); }

// The low bits of value, in the size the rank names: -2 and below char,
// -1 short, 0 and 1 int and long, 2 and above long long.
void store_integer(void *to, int rank, uintmax_t value)
{
    if (rank <= -2)
        *static_cast<unsigned char *>(to) = static_cast<unsigned char>(value);
    else if (rank == -1)
        *static_cast<unsigned short *>(to) = static_cast<unsigned short>(value);
    else if (rank >= 2)
        *static_cast<unsigned long long *>(to) = value;
    else
        *static_cast<unsigned *>(to) = static_cast<unsigned>(value);
}

// Copies to `to` (or, when it is null, passes over) the bytes of the input
// that set admits, at most width of them; without a set, the bytes that
// are not white space.  The terminator ends the run either way.  A run of
// at least one byte is stored with a NUL and counted.  Returns whether the
// run took anything.
bool take_run(scan &k, unsigned char *to, size_t width, const byte_set *set, bool invert)
{
    if (!k.stream) {
        // A string's run with a pointer of its own: the stores through to
        // make the compiler reload anything kept in k.
        const unsigned char *in = k.in;
        for (; width; width--) {
            unsigned c = *in;
            if (!c || (set ? set->has(c) == invert : (char_class(c) & class_space)))
                break;
            if (to)
                *to++ = static_cast<unsigned char>(c);
            in++;
        }
        if (in == k.in)
            return false;
        k.in = in;
    } else {
        size_t from = k.taken;
        for (; width; width--) {
            int c = stream_peek(k);
            if (c == EOF || (set ? set->has((unsigned)c) == invert : is_space(c)))
                break;
            if (to)
                *to++ = static_cast<unsigned char>(c);
            stream_take(k);
        }
        if (k.taken == from)
            return false;
    }
    if (to) {
        *to = 0;
        k.count++;
    }
    return true;
}

// %[: a run of no bytes is a matching failure, and a run that ends at the
// end of the input an input failure.
failure match_set(scan &k, unsigned char *to, size_t width, const byte_set &set, bool invert)
{
    bool took = take_run(k, to, width, &set, invert);
    if (at_end(k))
        return failure::input;
    return took ? failure::none : failure::matching;
}

// %c: exactly width bytes (one without a width), no NUL.
failure copy_bytes(scan &k, const spec &sp)
{
    unsigned char *to = static_cast<unsigned char *>(destination(k, sp));
    for (size_t w = sp.width == no_width ? 1 : sp.width; w; w--) {
        int c = peek(k);
        if (c == EOF)
            return failure::input;
        if (to)
            *to++ = (unsigned char)c;
        take(k);
    }
    if (to)
        k.count++;
    return failure::none;
}

// A digit's value, 36 or more for a byte that is none.
unsigned digit_value(int c)
{
    if (unsigned(c - '0') < 10)
        return unsigned(c - '0');
    unsigned letter = unsigned((c | 0x20) - 'a');
    return letter < 26 ? letter + 10 : 36;
}

// An integer from a stream, as scan_unsigned_n reads one from a string:
// a sign, a base prefix, then digits, within the width; the value modulo
// 2^64, negated for a minus.  Whether anything was taken.
[[gnu::noinline]] uintmax_t stream_integer(scan &k, int base, size_t width, bool &took)
{
    size_t from = k.taken;
    int c = width ? stream_peek(k) : EOF;
    bool negative = c == '-';
    if (c == '-' || c == '+')
        c = take_next(k, width);
    if (c == '0' && (base == 0 || base == 16)) {
        c = take_next(k, width);
        if ((c | 0x20) == 'x') {
            c = take_next(k, width);
            base = 16;
        } else if (base == 0) {
            base = 8;
        }
    }
    if (base == 0)
        base = 10;
    uintmax_t value = 0;
    for (unsigned d; (d = digit_value(c)) < (unsigned)base; c = take_next(k, width))
        value = value * (unsigned)base + d;
    took = k.taken != from;
    return negative ? 0 - value : value;
}

// A converted integer stored (unless suppressed) and counted.
[[gnu::always_inline]] inline failure stored(scan &k, const spec &sp, int rank, uintmax_t value)
{
    if (void *to = destination(k, sp)) {
        store_integer(to, rank, value);
        k.count++;
    }
    return failure::none;
}

[[gnu::noinline]] failure convert_stream_integer(scan &k, const spec &sp, int base, int rank)
{
    skip_stream_space(k);
    if (stream_peek(k) == EOF)
        return failure::input;
    bool took;
    uintmax_t value = stream_integer(k, base, sp.width, took);
    if (!took)
        return failure::matching;
    return stored(k, sp, rank, value);
}

// %d %i %o %u %x %X %p %P.  The parser applies a sign in 64-bit two's
// complement and checks no range, so "-5" read by %u is 0xfffffffb.
failure convert_integer(scan &k, const spec &sp, int base, int rank)
{
    if (__builtin_expect(k.stream != nullptr, 0))
        return convert_stream_integer(k, sp, base, rank);
    k.in = skip_string_space(k.in);
    if (!*k.in)
        return failure::input;
    char *end;
    uintmax_t value = scan_unsigned_n(reinterpret_cast<const char *>(k.in), &end, base, sp.width);
    if (end == reinterpret_cast<const char *>(k.in))
        return failure::matching;
    k.in = reinterpret_cast<const unsigned char *>(end);
    return stored(k, sp, rank, value);
}

// The conversion named by c, every one but [.
failure convert(scan &k, const spec &sp, unsigned c)
{
    switch (c) {
    case 'd':
    case 'u':
        return convert_integer(k, sp, 10, sp.rank);
    case 'i':
        return convert_integer(k, sp, 0, sp.rank);
    case 'o':
        return convert_integer(k, sp, 8, sp.rank);
    case 'x':
    case 'X':
        return convert_integer(k, sp, 16, sp.rank);
    case 'p':
    case 'P':
        return convert_integer(k, sp, 0, 0); // a pointer is 32 bits
    case 'n':
        // Reads nothing and is not counted: it cannot fail.
        if (void *to = destination(k, sp))
            store_integer(to, sp.rank, static_cast<uintmax_t>(position(k)));
        return failure::none;
    case 'c':
        return copy_bytes(k, sp);
    case 's': {
        // No leading white space is skipped; meeting it stores nothing
        // and is no failure.  Reaching the end of the input ends the scan.
        take_run(k, static_cast<unsigned char *>(destination(k, sp)), sp.width, nullptr, false);
        return at_end(k) ? failure::input : failure::none;
    }
    case '%':
        return take_if(k, '%') ? failure::none : failure::matching;
    default:
        return failure::matching;
    }
}

inline bool is_digit(unsigned c) { return c - '0' < 10; }

// One scan over a string, or over a stream when there is one; the byte a
// stream's scan looked at and did not take goes back.
int run(const char *input, const char *format, va_list args, FILE *stream)
{
    scan k;
    k.in = k.start = reinterpret_cast<const unsigned char *>(input);
    k.stream = stream;
    k.ahead = none_ahead;
    k.taken = 0;
    k.count = 0;
    va_copy(k.args, args);

    failure failed = failure::none;
    state st = state::literal;
    spec sp = {false, no_width, 0};
    byte_set set;
    bool invert = false;
    unsigned range_start = 0;
    unsigned char *set_to = nullptr;

    for (const unsigned char *f = reinterpret_cast<const unsigned char *>(format); *f && failed == failure::none;
         f++) {
        unsigned c = *f;
        switch (st) {
        case state::literal:
            if (c == '%') {
                sp = {false, no_width, 0};
                st = state::after_percent;
            } else if (char_class(c) & class_space) {
                skip_space(k);
            } else if (!take_if(k, c)) {
                failed = failure::matching; // the end of the input too
            }
            break;

        case state::after_percent:
            if (c == '*') {
                sp.suppress = true;
                break;
            }
            if (is_digit(c)) {
                sp.width = 0;
                st = state::width;
            }
            [[fallthrough]];
        case state::width:
            if (is_digit(c)) {
                sp.width = sp.width * 10 + (c - '0');
                break;
            }
            st = state::conversion;
            [[fallthrough]];
        case state::conversion:
            if (c == 'h') {
                sp.rank--;
            } else if (c == 'l') {
                sp.rank++;
            } else if (c == 'j' || c == 'L' || c == 'q') {
                sp.rank = 2;
            } else if (c == 'z' || c == 't') {
                sp.rank = 1;
            } else if (c == '[') {
                // The set's argument is taken here, before the set is
                // read, so a format that ends inside the set has used it.
                set_to = static_cast<unsigned char *>(destination(k, sp));
                set.clear();
                invert = false;
                st = state::set_first;
            } else {
                failed = convert(k, sp, c);
                st = state::literal;
            }
            break;

        case state::set_first:
            if (c == '^' && !invert) {
                invert = true;
                break;
            }
            st = state::set_body;
            set.add(c); // ] and - are members here, as is a second ^
            break;

        case state::set_body:
            if (c == ']') {
                failed = match_set(k, set_to, sp.width, set, invert);
                st = state::literal;
            } else if (c == '-') {
                range_start = f[-1];
                st = state::set_range;
            } else {
                set.add(c);
            }
            break;

        case state::set_range:
            if (c == ']') {
                // A - before the closing ] is a member itself.
                set.add('-');
                failed = match_set(k, set_to, sp.width, set, invert);
                st = state::literal;
                break;
            }
            for (unsigned b = range_start; b <= c; b++)
                set.add(b);
            st = state::set_body;
            break;
        }
    }
    va_end(k.args);
    if (__builtin_expect(k.ahead >= 0, 0))
        ungetc(k.ahead, stream);
    return failed == failure::input && k.count == 0 ? -1 : k.count;
}

} // namespace

extern "C" {

int vsscanf(const char *input, const char *format, va_list args)
{
    return run(input, format, args, nullptr);
}

int vfscanf(FILE *stream, const char *format, va_list args)
{
    return run(nullptr, format, args, stream);
}

}
