/* String comparisons: the exact byte difference, unsigned byte order,
 * case folding towards upper case by the class table, and walks that stop
 * at the count, the first difference or the first string's terminator
 * (operands end at a PROT_NONE page). */
#include "harness.h"
#include <string.h>
#include <strings.h>

enum { ANY = 1000 }; /* n for the unbounded comparisons */

static const struct compare_case {
	const char *a, *b;
	size_t n;
	int exact, folded; /* strcmp/strncmp and strcasecmp/strncasecmp */
} cases[] = {
	{"abc", "abc", ANY, 0, 0},
	{"abc", "abd", ANY, 'c' - 'd', 'C' - 'D'},
	{"abc", "ab", ANY, 'c', 'C'},
	{"ab", "abc", ANY, -'c', -'C'},
	{"", "", ANY, 0, 0},
	{"\200", "\001", ANY, 0x7f, 0x7f},       /* bytes are unsigned */
	{"\377", "", ANY, 0xff, 0xff},
	{"HeLLo", "hello", ANY, 'H' - 'h', 0},
	{"abcX", "ABCy", 3, 'a' - 'A', 0},
	{"abcX", "ABCy", 4, 'a' - 'A', 'X' - 'Y'},
	{"_", "a", ANY, '_' - 'a', '_' - 'A'},   /* folding goes to upper case */
	{"[", "A", ANY, '[' - 'A', '[' - 'A'},
	{"`", "Z", ANY, '`' - 'Z', '`' - 'Z'},
	{"\340", "\300", ANY, 0x20, 0},          /* Latin-1 a grave, A grave */
	{"\376", "\336", ANY, 0x20, 0},          /* thorn */
	{"\367", "\327", ANY, 0x20, 0x20},       /* division, multiplication: no letters */
	{"\377", "\337", ANY, 0x20, 0x20},       /* y diaeresis is not the sharp s */
	{"abc", "abd", 2, 0, 0},
	{"abc", "xyz", 0, 0, 0},
	{"a\0x", "a\0y", 3, 0, 0},               /* nothing counts after the terminator */
};

/* n bytes of s at the end of a guarded page: its own terminator when it
 * has one within n, else none. */
static const char *guarded(const char *s, size_t n)
{
	size_t len = h_len(s);
	return n > len ? guard_string(s) : guard_bytes(s, n);
}

int main(void)
{
	size_t i;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		const struct compare_case *t = &cases[i];
		test_case2(t->a, t->b);
		if (t->n == ANY) {
			CHECK_EQ(strcmp(t->a, t->b), t->exact);
			CHECK_EQ(strcasecmp(t->a, t->b), t->folded);
			CHECK_EQ(strcmp(guard_string(t->a), guard_string(t->b)), t->exact);
			CHECK_EQ(strcasecmp(guard_string(t->a), guard_string(t->b)), t->folded);
		}
		CHECK_EQ(strncmp(t->a, t->b, t->n), t->exact);
		CHECK_EQ(strncasecmp(t->a, t->b, t->n), t->folded);
		CHECK_EQ(strncmp(guarded(t->a, t->n), guarded(t->b, t->n), t->n), t->exact);
		CHECK_EQ(strncasecmp(guarded(t->a, t->n), guarded(t->b, t->n), t->n), t->folded);
	}
	test_case(0);
	/* A zero count reads nothing. */
	CHECK_EQ(strncmp((char *)guard_tail(0), (char *)guard_tail(0), 0), 0);
	CHECK_EQ(strncasecmp((char *)guard_tail(0), (char *)guard_tail(0), 0), 0);
	/* The walk stops at the first string's terminator even when the count
	 * goes on: the second operand's buffer is long, the first is not. */
	CHECK_EQ(strncmp(guard_string("ab"), "ab\0zzz", 6), 0);
	CHECK_EQ(strncasecmp(guard_string("AB"), "ab\0zzz", 6), 0);
	/* ...and at the first difference: the second has no terminator. */
	CHECK_EQ(strncmp("abc", guard_bytes("ax", 2), 100), 'b' - 'x');
	CHECK_EQ(strncasecmp("abc", guard_bytes("ax", 2), 100), 'B' - 'X');
	return test_end();
}
