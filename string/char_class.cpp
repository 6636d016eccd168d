// char_class_table, built by the compiler from the ranges below and
// checked here against the rules the rest of the library relies on.
#include "string/char_class.h"

namespace {

// Each name carries every bit its characters need, because the tests in ctype.cpp read single
// bits: isprint looks at class_print alone. A digit is 0x04 | 0x08 | 0x20 = 0x2C. cntrl and space
// stay bare so that a range can combine them: tab gets 0x90, the blank 0x30.
constexpr unsigned char cntrl = class_cntrl;
constexpr unsigned char space = class_space;
constexpr unsigned char print = class_print;
constexpr unsigned char punct = class_punct | class_print;
constexpr unsigned char digit = class_digit | class_xdigit | class_print;
constexpr unsigned char upper_hex = class_upper | class_xdigit | class_print;
constexpr unsigned char upper = class_upper | class_print;
constexpr unsigned char lower_hex = class_lower | class_xdigit | class_print;
constexpr unsigned char lower = class_lower | class_print;

// Both ends are inclusive. They are int so that EOF (-1) compares below every range and last + 1
// can reach 256 without wrapping.
struct class_range {
    int first, last;
    unsigned char bits;
};

// ASCII, then Latin-1; in order, without gaps.
constexpr class_range class_ranges[] = {
    {0x00, 0x08, cntrl},
    {0x09, 0x0D, cntrl | space}, // tab, line feed, vertical tab, form feed, return
    {0x0E, 0x1F, cntrl},
    {0x20, 0x20, space | print},
    {0x21, 0x2F, punct},
    {0x30, 0x39, digit},
    {0x3A, 0x40, punct},
    {0x41, 0x46, upper_hex},
    {0x47, 0x5A, upper},
    {0x5B, 0x60, punct},
    {0x61, 0x66, lower_hex},
    {0x67, 0x7A, lower},
    {0x7B, 0x7E, punct},
    {0x7F, 0x9F, cntrl},         // delete and the C1 controls
    {0xA0, 0xA0, space | print}, // no-break space
    {0xA1, 0xBF, punct},
    {0xC0, 0xD6, upper},
    {0xD7, 0xD7, punct},         // multiplication sign
    {0xD8, 0xDE, upper},
    {0xDF, 0xF6, lower},         // sharp s and the small letters
    {0xF7, 0xF7, punct},         // division sign
    {0xF8, 0xFF, lower},
};

// A linear search is enough, since the calls here are all evaluated while compiling.
constexpr unsigned char bits_of(int c)
{
    for (const class_range &r : class_ranges)
        if (r.first <= c && c <= r.last)
            return r.bits;
    return 0; // EOF
}

// next is the lowest character not yet covered. A gap, an overlap or a range out of order makes
// some first differ from it: after 0x00 to 0x08 it is 9, where the next range must begin.
constexpr bool ranges_cover_every_character_once()
{
    int next = 0;
    for (const class_range &r : class_ranges) {
        if (r.first != next || r.last < r.first)
            return false;
        next = r.last + 1;
    }
    return next == 256;
}
static_assert(ranges_cover_every_character_once());

} // namespace

// Sixteen consecutive entries, for c to c + 15, so one row stands for one high hexadecimal digit.
#define CLASS_ROW(c)                                                                               \
    bits_of(c + 0x0), bits_of(c + 0x1), bits_of(c + 0x2), bits_of(c + 0x3), bits_of(c + 0x4),      \
        bits_of(c + 0x5), bits_of(c + 0x6), bits_of(c + 0x7), bits_of(c + 0x8), bits_of(c + 0x9),  \
        bits_of(c + 0xA), bits_of(c + 0xB), bits_of(c + 0xC), bits_of(c + 0xD), bits_of(c + 0xE),  \
        bits_of(c + 0xF)

// Entry 0 is EOF's, so that table[c + 1] serves EOF without a test.
extern "C" constexpr unsigned char char_class_table[257] = {
    bits_of(-1),
    CLASS_ROW(0x00), CLASS_ROW(0x10), CLASS_ROW(0x20), CLASS_ROW(0x30),
    CLASS_ROW(0x40), CLASS_ROW(0x50), CLASS_ROW(0x60), CLASS_ROW(0x70),
    CLASS_ROW(0x80), CLASS_ROW(0x90), CLASS_ROW(0xA0), CLASS_ROW(0xB0),
    CLASS_ROW(0xC0), CLASS_ROW(0xD0), CLASS_ROW(0xE0), CLASS_ROW(0xF0),
};

#undef CLASS_ROW

namespace {

// c must be -1 to 255; in a constant expression an index outside the table does not compile.
constexpr unsigned char entry(int c) { return char_class_table[c + 1]; }

// The rule is tried on all 257 entries, EOF's included, so it has to hold for -1 too.
template <typename Rule> constexpr bool every_entry(Rule rule)
{
    for (int c = -1; c < 256; c++)
        if (!rule(c, entry(c)))
            return false;
    return true;
}

constexpr bool is_hex_digit(int c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Catches rows that are swapped, repeated or left out: a missing row would still compile, with
// zeros filling the end of the table.
static_assert(every_entry([](int c, unsigned char e) { return e == bits_of(c); }));
static_assert(entry(-1) == 0, "EOF is in no class");
static_assert(every_entry([](int, unsigned char e) {
                  return !(e & (class_upper | class_lower)) || (e & class_print);
              }),
              "every letter is printing");
// The ! on each side turns a mask and a bool into comparable truth values, so a missing bit fails
// as well as a surplus one.
static_assert(every_entry([](int c, unsigned char e) { return !(e & class_xdigit) == !is_hex_digit(c); }),
              "the hexadecimal digits are exactly 0-9, A-F and a-f");
static_assert(every_entry([](int, unsigned char e) {
                  return !((e & class_cntrl) && (e & class_print));
              }),
              "no character is both control and printing");
static_assert(every_entry([](int, unsigned char e) {
                  return (e & (class_upper | class_lower)) != (class_upper | class_lower);
              }),
              "no character is both upper and lower case");
// This looks one way only; that 0 to 9 do have the bit comes from their range above.
static_assert(every_entry([](int c, unsigned char e) {
                  return !(e & class_digit) || (c >= '0' && c <= '9');
              }),
              "the decimal digits are exactly 0-9");
// tolower relies on this when it sets bit 0x20 without looking further: 0xC0 becomes 0xE0.
static_assert(every_entry([](int c, unsigned char e) {
                  return !(e & class_upper) || (entry(c | 0x20) & class_lower);
              }),
              "each upper-case letter has its lower-case letter at bit 0x20");

} // namespace
