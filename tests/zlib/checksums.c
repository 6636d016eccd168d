/* zlib's checksums from the image: CRC-32 and Adler-32 of known inputs,
 * the same sums when the data comes in pieces or starts at any alignment
 * (the word-at-a-time paths), of 1 MiB against the definitions (a bitwise
 * CRC and Adler's two sums), and the combining functions. */
#include "harness.h"
#include <string.h>
#include <zlib.h>

static const struct {
	const char *text;
	unsigned long crc, adler;
} known[] = {
	{ "", 0x00000000, 0x00000001 },
	{ "a", 0xe8b7be43, 0x00620062 },
	{ "abc", 0x352441c2, 0x024d0127 },
	{ "123456789", 0xcbf43926, 0x091e01de },
	{ "Wikipedia", 0xadaac02e, 0x11e60398 },
	{ "The quick brown fox jumps over the lazy dog", 0x414fa339, 0x5bdc0fda },
};

#define BIG (1u << 20)
static unsigned char big[BIG + 8];

/* CRC-32 as defined: reflected polynomial 0xedb88320, one bit at a time. */
static unsigned long crc_bitwise(const unsigned char *p, size_t n)
{
	unsigned long c = 0xffffffff;
	while (n--) {
		int k;
		c ^= *p++;
		for (k = 0; k < 8; k++)
			c = c & 1 ? (c >> 1) ^ 0xedb88320 : c >> 1;
	}
	return c ^ 0xffffffff;
}

/* Adler-32 as defined: the two sums modulo 65521. */
static unsigned long adler_sums(const unsigned char *p, size_t n)
{
	unsigned long a = 1, b = 0;
	while (n--) {
		a = (a + *p++) % 65521;
		b = (b + a) % 65521;
	}
	return b << 16 | a;
}

int main(void)
{
	unsigned i, offset;
	unsigned long x = 12345;

	CHECK_EQ(crc32(0, Z_NULL, 0), 0);
	CHECK_EQ(adler32(0, Z_NULL, 0), 1);
	for (i = 0; i < sizeof known / sizeof known[0]; i++) {
		const unsigned char *t = (const unsigned char *)known[i].text;
		unsigned n = strlen(known[i].text), k;
		unsigned long c = crc32(0, Z_NULL, 0), a = adler32(0, Z_NULL, 0);
		test_case(known[i].text);
		CHECK_EQ(crc32(0, t, n), known[i].crc);
		CHECK_EQ(adler32(1, t, n), known[i].adler);
		CHECK_EQ(crc32_z(0, t, n), known[i].crc);
		CHECK_EQ(adler32_z(1, t, n), known[i].adler);
		for (k = 0; k < n; k++) {
			c = crc32(c, t + k, 1);
			a = adler32(a, t + k, 1);
		}
		CHECK_EQ(c, known[i].crc);
		CHECK_EQ(a, known[i].adler);
	}
	test_case(0);

	/* 1 MiB of noise, at each alignment: long runs take the braided CRC
	   and Adler's deferred modulo; both must agree with the definition. */
	for (i = 0; i < sizeof big; i++) {
		x = x * 1103515245 + 12345;
		big[i] = (unsigned char)(x >> 16);
	}
	for (offset = 0; offset < 6; offset += 3) {
		const unsigned char *p = big + offset;
		unsigned long c = crc32(0, p, BIG), a = adler32(1, p, BIG);
		test_case(offset ? "1 MiB, unaligned" : "1 MiB, aligned");
		CHECK_EQ(c, crc_bitwise(p, BIG));
		CHECK_EQ(a, adler_sums(p, BIG));
		/* In two pieces, and the pieces' sums combined. */
		{
			unsigned cut = 300007;
			unsigned long c1 = crc32(0, p, cut), a1 = adler32(1, p, cut);
			unsigned long c2 = crc32(0, p + cut, BIG - cut), a2 = adler32(1, p + cut, BIG - cut);
			CHECK_EQ(crc32(c1, p + cut, BIG - cut), c);
			CHECK_EQ(adler32(a1, p + cut, BIG - cut), a);
			CHECK_EQ(crc32_combine(c1, c2, BIG - cut), c);
			CHECK_EQ(adler32_combine(a1, a2, BIG - cut), a);
			CHECK_EQ(crc32_combine_op(c1, c2, crc32_combine_gen(BIG - cut)), c);
		}
	}
	test_case(0);

	/* All 0xff: the largest byte values, where Adler's sums grow fastest. */
	memset(big, 0xff, BIG);
	CHECK_EQ(adler32(1, big, BIG), adler_sums(big, BIG));
	CHECK_EQ(crc32(0, big, BIG), 0x956bac74);

	/* The table behind the CRC: entry n is the register after eight steps
	   from n, so entry 128 is the polynomial itself. */
	CHECK_EQ(get_crc_table()[128], 0xedb88320);
	CHECK_EQ(get_crc_table()[1], 0x77073096);
	return test_end();
}
