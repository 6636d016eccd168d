// The classification and case-mapping routines.  <ctype.h> expands the
// table predicates in line; these are the functions behind the macros,
// for (isalpha)(c), a pointer to the routine, or a program that #undefs.
#include "string/char_class.h"

extern "C" {

int(isalnum)(int c) { return char_class(c) & (class_upper | class_lower | class_digit); }
int(isalpha)(int c) { return char_class(c) & (class_upper | class_lower); }
int(iscntrl)(int c) { return char_class(c) & class_cntrl; }
int(isgraph)(int c) { return char_class(c) & (class_upper | class_lower | class_digit | class_punct); }
int(islower)(int c) { return char_class(c) & class_lower; }
int(isprint)(int c) { return char_class(c) & class_print; }
int(ispunct)(int c) { return char_class(c) & class_punct; }
int(isspace)(int c) { return char_class(c) & class_space; }
int(isupper)(int c) { return char_class(c) & class_upper; }
int(isxdigit)(int c) { return char_class(c) & class_xdigit; }

int isascii(int c) { return static_cast<unsigned>(c) < 128; }
int isblank(int c) { return c == '\t' || c == ' '; }
int isdigit(int c) { return static_cast<unsigned>(c - '0') <= 9; }

// Every upper-case letter has its lower-case letter at bit 0x20.
int tolower(int c) { return char_class(c) & class_upper ? c | 0x20 : c; }
int toupper(int c) { return fold_upper(c); }

} // extern "C"
