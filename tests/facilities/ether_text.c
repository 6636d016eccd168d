/* Ethernet addresses as text: both ways, the short form of a byte below
 * 16, and the texts that are no address. */
#include <netinet/ether.h>
#include <string.h>
#include "harness.h"

int main(void)
{
	/* The printed form need not repeat the input: a leading zero is dropped and letters come out
	   small, so 00:1a:2B reads back as 0:1a:2b. */
	static const struct { const char *text; unsigned char bytes[6]; const char *printed; } good[] = {
		{"00:1a:2B:3c:4d:5e", {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e}, "0:1a:2b:3c:4d:5e"},
		{"0:1:2:3:4:5", {0, 1, 2, 3, 4, 5}, "0:1:2:3:4:5"},
		{"ff:FF:ff:ff:ff:ff", {255, 255, 255, 255, 255, 255}, "ff:ff:ff:ff:ff:ff"},
	};
	/* Too few or too many parts, three digits, a trailing blank, a letter past f, an empty part at
	   either end, the wrong separator. */
	static const char *const bad[] = {"", "00:11:22:33:44", "00:11:22:33:44:55:66", "001:1:2:3:4:5",
					  "0:1:2:3:4:5 ", "g0:1:2:3:4:5", "0:1:2:3:4:", ":0:1:2:3:4", "0-1-2-3-4-5",
					  "0:1:2:3:4:5:"};
	struct ether_addr a, *p;
	/* Six two-digit bytes, five colons and the final null: 12 + 5 + 1 = 18. */
	char text[18];
	size_t i;

	for (i = 0; i < sizeof good / sizeof good[0]; i++) {
		test_case(good[i].text);
		p = ether_aton_r(good[i].text, &a);
		CHECK(p == &a);
		CHECK_MEM(a.ether_addr_octet, good[i].bytes, 6);
		CHECK(ether_ntoa_r(&a, text) == text);
		CHECK_STR(text, good[i].printed);
		CHECK_STR(ether_ntoa(ether_aton(good[i].text)), good[i].printed);
	}
	for (i = 0; i < sizeof bad / sizeof bad[0]; i++) {
		test_case(bad[i]);
		CHECK(ether_aton_r(bad[i], &a) == NULL);
		CHECK(ether_aton(bad[i]) == NULL);
	}
	test_case(0);
	return test_end();
}
