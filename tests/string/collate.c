/* strverscmp's order (the documented one and the cases around digit runs),
 * strcoll and strxfrm of the C locale, strcasestr, ffs and swab. */
#include "harness.h"
#include <string.h>
#include <strings.h>
#include <unistd.h>

static int sign(int v) { return v < 0 ? -1 : v > 0; }

int main(void)
{
	/* The documented order, each pair both ways. */
	static const char *const order[] = {"000", "00", "01", "010", "09", "0", "1", "9", "10"};
	for (int i = 0; i < 9; i++)
		for (int j = 0; j < 9; j++) {
			test_case2(order[i], order[j]);
			CHECK_EQ(sign(strverscmp(order[i], order[j])), i < j ? -1 : i > j);
		}
	static const struct {
		const char *a, *b;
		int want;
	} pairs[] = {
		{"a9", "a10", -1}, {"file-2.txt", "file-10.txt", -1}, {"1.9", "1.10", -1},
		{"1.010", "1.09", -1}, {"abc", "abd", -1}, {"abc", "abc", 0}, {"", "a", -1},
		{"12", "1a", 1},    /* the digit run goes on: longer */
		{"09", "09.", -1},  /* equal runs: the bytes */
		{"0", "0a", -1}, {"010", "01a", -1}, {"a01", "a1", -1}, {"x99y", "x100y", -1},
		{"\xe9" "2", "\xe9" "10", -1},
	};
	for (size_t i = 0; i < sizeof pairs / sizeof *pairs; i++) {
		test_case2(pairs[i].a, pairs[i].b);
		CHECK_EQ(sign(strverscmp(pairs[i].a, pairs[i].b)), pairs[i].want);
		CHECK_EQ(sign(strverscmp(pairs[i].b, pairs[i].a)), -pairs[i].want);
	}
	test_case(0);

	CHECK(strcoll("a", "b") < 0 && strcoll("b", "a") > 0 && strcoll("ab", "ab") == 0);
	CHECK(strcoll("\xe9", "z") > 0); /* by byte value */
	char buf[8];
	memset(buf, '#', sizeof buf);
	CHECK_EQ(strxfrm(buf, "abc", sizeof buf), 3);
	CHECK_STR(buf, "abc");
	memset(buf, '#', sizeof buf);
	CHECK_EQ(strxfrm(buf, "abc", 3), 3); /* no room: nothing written */
	CHECK_EQ(buf[0], '#');
	CHECK_EQ(strxfrm(NULL, "abcdef", 0), 6);

	const char *h = "Hello, World";
	CHECK(strcasestr(h, "world") == h + 7);
	CHECK(strcasestr(h, "LLO") == h + 2);
	CHECK(strcasestr(h, "") == h);
	CHECK(strcasestr("", "") != NULL);
	CHECK(strcasestr(h, "worlds") == NULL);
	CHECK(strcasestr("caf\xc9", "\xe9") != NULL); /* the library's set folds Latin-1 */
	CHECK(strcasestr(guard_string("abcx"), "X") != NULL);
	CHECK(strcasestr(guard_string("ab"), "abc") == NULL);

	static const struct {
		int v, want;
	} bits[] = {{0, 0}, {1, 1}, {2, 2}, {12, 3}, {0x80000000, 32}, {-1, 1}, {0x10000, 17}};
	for (size_t i = 0; i < sizeof bits / sizeof *bits; i++)
		CHECK_EQ(ffs(bits[i].v), bits[i].want);

	char from[] = "abcdefg", to[8];
	memset(to, '#', sizeof to);
	swab(from, to, 7);
	CHECK_MEM(to, "badcfe#", 7); /* the odd last byte is not copied */
	swab(from, to, 0);
	swab(from, to, -2);
	CHECK_MEM(to, "badcfe#", 7);
	swab(from, from, 6); /* in place */
	CHECK_STR(from, "badcfeg");
	return test_end();
}
