/*
 * Character classes of the library's one fixed character set: ASCII below
 * 128, Latin-1 above.  Every routine takes EOF or a value 0 to 255 (plain
 * char is unsigned here; convert a signed char to unsigned char first).
 * A true result of a table predicate is any nonzero value, not always 1.
 */
#ifndef __TINYRT_CTYPE_H
#define __TINYRT_CTYPE_H

#include <tinyrt/header.h>

__TINYRT_BEGIN

/* Entry c + 1 holds the class bits of character c; entry 0 those of EOF
   (none).  Bits: 0x01 upper, 0x02 lower, 0x04 digit, 0x08 hexadecimal
   digit, 0x10 space, 0x20 printing, 0x40 punctuation, 0x80 control. */
extern const unsigned char char_class_table[257];

int isalnum(int c);
int isalpha(int c);
int iscntrl(int c);
int isgraph(int c);
int islower(int c);
int isprint(int c);
int ispunct(int c);
int isspace(int c);
int isupper(int c);
int isxdigit(int c);
/* These three return exactly 0 or 1. */
int isascii(int c);
int isblank(int c);
int isdigit(int c);
int tolower(int c);
int toupper(int c);

__TINYRT_END

/* The table predicates expand to one load and one mask; each evaluates its
   argument once.  (isalpha)(c) and #undef reach the functions. */
#define __TINYRT_CLASS(c, bits) (char_class_table[(c) + 1] & (bits))
#define isalnum(c) __TINYRT_CLASS(c, 0x07)
#define isalpha(c) __TINYRT_CLASS(c, 0x03)
#define iscntrl(c) __TINYRT_CLASS(c, 0x80)
#define isgraph(c) __TINYRT_CLASS(c, 0x47)
#define islower(c) __TINYRT_CLASS(c, 0x02)
#define isprint(c) __TINYRT_CLASS(c, 0x20)
#define ispunct(c) __TINYRT_CLASS(c, 0x40)
#define isspace(c) __TINYRT_CLASS(c, 0x10)
#define isupper(c) __TINYRT_CLASS(c, 0x01)
#define isxdigit(c) __TINYRT_CLASS(c, 0x08)

#endif
