// The class bits of char_class_table, for the parts of the library that
// read the table directly: the scanner and the number parser skip white
// space by class_space, the address parser tests class_xdigit, the
// case-insensitive comparisons fold through fold_upper.
#ifndef TINYRT_STRING_CHAR_CLASS_H
#define TINYRT_STRING_CHAR_CLASS_H

#include <ctype.h>

inline constexpr unsigned char class_upper = 0x01;
inline constexpr unsigned char class_lower = 0x02;
inline constexpr unsigned char class_digit = 0x04;
inline constexpr unsigned char class_xdigit = 0x08;
inline constexpr unsigned char class_space = 0x10;
inline constexpr unsigned char class_print = 0x20;
inline constexpr unsigned char class_punct = 0x40;
inline constexpr unsigned char class_cntrl = 0x80;

// The class bits of EOF or of a character 0 to 255.
inline unsigned char char_class(int c) { return char_class_table[c + 1]; }

// Upper and lower case differ in bit 0x20 alone.  A lower-case letter
// maps to upper case only when the character without that bit is an
// upper-case letter: Latin-1 has none for the sharp s (0xDF) and for
// y with diaeresis (0xFF), and clearing the bit of 0xFF would give the
// sharp s.
inline int fold_upper(int c)
{
    if ((char_class(c) & class_lower) && (char_class(c - 0x20) & class_upper))
        return c - 0x20;
    return c;
}

#endif
