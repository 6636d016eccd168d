/* Character classes and case mapping over the fixed ASCII + Latin-1 set:
 * the in-line macros and the functions agree for every argument, EOF has
 * no class, and true results are the table's bits, not 1. */
#include "harness.h"
#include <ctype.h>

/* Each routine as a function (the parentheses keep the macro out). */
static int (*const predicates[])(int) = {
	(isalnum), (isalpha), (iscntrl), (isgraph), (islower),
	(isprint), (ispunct), (isspace), (isupper), (isxdigit),
};
/* One index, which, selects from this table, from predicates and from the switch in by_macro, so
   the three must keep the same order. Another predicate also needs the literal 10 in main's loop
   raised. */
static const char *const predicate_names[] = {
	"isalnum", "isalpha", "iscntrl", "isgraph", "islower",
	"isprint", "ispunct", "isspace", "isupper", "isxdigit",
};

/* Calls the routine numbered which by its plain name, so that a macro from the header is used
   where there is one. A macro has no address, hence a switch and not a table. */
static int by_macro(int which, int c)
{
	switch (which) {
	case 0: return isalnum(c);
	case 1: return isalpha(c);
	case 2: return iscntrl(c);
	case 3: return isgraph(c);
	case 4: return islower(c);
	case 5: return isprint(c);
	case 6: return ispunct(c);
	case 7: return isspace(c);
	case 8: return isupper(c);
	/* Stands for index 9, and would also take an index out of range. */
	default: return isxdigit(c);
	}
}

/* Results are compared for equality, not for truth: isalnum(0xe9) must give 2, the lower-case bit,
   where 1 would fail. The mappings fit in the same table because they too take and return an int. */
static const struct {
	int (*fn)(int);
	int c;
	int result;
	const char *what;
} cases[] = {
	{(isupper), 'A', 1, "isupper gives its bit, 1"},
	{(islower), 'a', 2, "islower gives its bit, 2"},
	{(iscntrl), 0, 0x80, "iscntrl gives its bit, 0x80"},
	{(isspace), 0x08, 0, "backspace is no space"},
	{(iscntrl), 0x08, 0x80, "backspace is a control"},
	{(isblank), 0xa0, 0, "no-break space is not blank"},
	{(isblank), '\n', 0, "newline is not blank"},
	{(isblank), '\t', 1, "tab is blank"},
	{(isblank), ' ', 1, "space is blank"},
	{(isspace), 0xa0, 0x10, "no-break space is space"},
	{(isspace), '\n', 0x10, "newline is space"},
	{(isalpha), 0xc9, 1, "E acute is a letter"},
	{(isalnum), 0xe9, 2, "e acute is alphanumeric"},
	{(isxdigit), 0xc1, 0, "A acute is no hexadecimal digit"},
	{(isgraph), ' ', 0, "space is not graphic"},
	{(isgraph), 0xa0, 0, "no-break space is not graphic"},
	{(isprint), ' ', 0x20, "space prints"},
	{(isprint), 0xa0, 0x20, "no-break space prints"},
	{(ispunct), 0xd7, 0x40, "multiplication sign is punctuation"},
	{(ispunct), 0xf7, 0x40, "division sign is punctuation"},
	{(isupper), 0xd7, 0, "multiplication sign is no letter"},
	{(islower), 0xdf, 2, "sharp s is lower case"},
	{(iscntrl), 0x7f, 0x80, "delete is a control"},
	{(iscntrl), 0x9f, 0x80, "C1 controls"},
	{(isprint), 0x7f, 0, "delete does not print"},
	{(isascii), -1, 0, "isascii(EOF)"},
	{(isascii), 128, 0, "isascii(128)"},
	{(isascii), 0, 1, "isascii(0)"},
	{(isascii), 127, 1, "isascii(127)"},
	{(isdigit), '0', 1, "isdigit('0')"},
	{(isdigit), '9', 1, "isdigit('9')"},
	{(isdigit), '/', 0, "isdigit('/')"},
	{(isdigit), ':', 0, "isdigit(':')"},
	{(isdigit), -1, 0, "isdigit(EOF)"},
	{(toupper), 'a', 'A', "toupper('a')"},
	{(toupper), 'A', 'A', "toupper('A')"},
	{(toupper), '1', '1', "toupper('1')"},
	{(toupper), '{', '{', "toupper('{')"},
	{(toupper), 0xe0, 0xc0, "toupper(a grave)"},
	{(toupper), 0xfe, 0xde, "toupper(thorn)"},
	{(toupper), 0xf7, 0xf7, "toupper(division sign)"},
	{(toupper), 0xdf, 0xdf, "sharp s has no capital"},
	{(toupper), 0xff, 0xff, "y diaeresis has no capital in Latin-1 (not the sharp s)"},
	{(toupper), -1, -1, "toupper(EOF)"},
	{(tolower), 'Z', 'z', "tolower('Z')"},
	{(tolower), 'z', 'z', "tolower('z')"},
	{(tolower), '@', '@', "tolower('@')"},
	{(tolower), '[', '[', "tolower('[')"},
	{(tolower), 0xc0, 0xe0, "tolower(A grave)"},
	{(tolower), 0xd7, 0xd7, "tolower(multiplication sign)"},
	{(tolower), 0xde, 0xfe, "tolower(thorn)"},
	{(tolower), -1, -1, "tolower(EOF)"},
};

/* Both ends are included. The result is 0 or 1, so main reduces a predicate's bits with !! before
   comparing. */
static int in(int c, int lo, int hi) { return c >= lo && c <= hi; }

int main(void)
{
	size_t i;
	int c, which;

	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		test_case(cases[i].what);
		CHECK_EQ(cases[i].fn(cases[i].c), cases[i].result);
	}

	/* c is an int so that EOF (-1) and 0xff (255) stay distinct arguments. */
	for (c = -1; c < 256; c++) {
		char character[24];
		/* Remembers the count before this character, so the end of the loop can tell whether any
		   of its checks failed. */
		int failures = test_failures;
		test_number(character, sizeof character, "character ", c);
		for (which = 0; which < 10; which++) {
			test_case2(predicate_names[which], character);
			CHECK_EQ(by_macro(which, c), predicates[which](c));
			if (c == -1)
				CHECK_EQ(predicates[which](c), 0);
		}
		test_case(character);
		/* The classes the parsers lean on are exact. */
		CHECK_EQ(!!isdigit(c), in(c, '0', '9'));
		CHECK_EQ(!!isxdigit(c), in(c, '0', '9') || in(c, 'A', 'F') || in(c, 'a', 'f'));
		CHECK_EQ(!!isspace(c), in(c, 9, 13) || c == ' ' || c == 0xa0);
		/* The gap at 0xd7 is the multiplication sign, which sits among the capitals but is no
		   letter. */
		CHECK_EQ(!!isupper(c), in(c, 'A', 'Z') || in(c, 0xc0, 0xd6) || in(c, 0xd8, 0xde));
		/* 0xf7, the division sign, is left out. 0xdf and 0xff count as lower case although they
		   have no capital here. */
		CHECK_EQ(!!islower(c), in(c, 'a', 'z') || in(c, 0xdf, 0xf6) || in(c, 0xf8, 0xff));
		CHECK_EQ(!!iscntrl(c), in(c, 0, 31) || in(c, 0x7f, 0x9f));
		/* EOF is skipped because it has neither class: 0 would be compared with !0. */
		if (c >= 0) /* every character either prints or is a control */
			CHECK_EQ(!!isprint(c), !iscntrl(c));
		/* The isspace term matters for 0xa0, which prints and is not alphanumeric, yet is no
		   punctuation. */
		CHECK_EQ(!!ispunct(c), isprint(c) && !isalnum(c) && !isspace(c));
		CHECK_EQ(isgraph(c) != 0, isprint(c) && !isspace(c));
		CHECK_EQ(isalnum(c) != 0, isalpha(c) || isdigit(c));
		/* Case pairs differ in bit 0x20 and map onto each other. */
		if (isupper(c)) {
			/* For example 'A' is 0x41 and gives 0x61, and 0xc0 gives 0xe0. */
			CHECK_EQ(tolower(c), c | 0x20);
			CHECK_EQ(toupper(tolower(c)), c);
		} else {
			CHECK_EQ(tolower(c), c);
		}
		if (islower(c) && toupper(c) != c)
			CHECK_EQ(tolower(toupper(c)), c);
		/* Upper-casing must yield a capital exactly for letters. 0xdf and 0xff are excepted, being
		   letters that map to themselves. */
		CHECK(!isupper(toupper(c)) == !isalpha(c) || c == 0xdf || c == 0xff);
		if (test_failures != failures)
			break; /* the first character that fails is enough */
	}
	test_case(0);
	/* The macros evaluate their argument once. */
	c = 'a';
	CHECK(isalpha(c++));
	/* A macro that used its argument twice would have left 'c'. */
	CHECK_EQ(c, 'b');
	return test_end();
}
