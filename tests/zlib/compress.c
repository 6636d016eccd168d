/* One-call compression from the image: compress and uncompress round
 * trips of 0 bytes, 1 byte and 1 MiB (text and noise) at several levels,
 * the exact bytes of the small cases, destinations that are too small,
 * damaged and cut input, and a heap that cannot give deflate its state. */
#include "harness.h"
#include <stdlib.h>
#include <string.h>
#include <zlib.h>

#define BIG (1u << 20)

/* Words and noise in 4 KiB stretches: compressible, but not trivially. */
static void fill(unsigned char *p, size_t n)
{
	static const char *const words[] = { "stream ", "window ", "block ", "code ", "tree ",
		"length ", "distance ", "literal\n" };
	unsigned long x = 1;
	size_t i = 0;
	while (i < n) {
		size_t end = i + 4096 < n ? i + 4096 : n;
		x = x * 1103515245 + 12345;
		if (x >> 30 & 1)
			for (; i < end; i++) {
				x = x * 1103515245 + 12345;
				p[i] = (unsigned char)(x >> 16);
			}
		else
			while (i < end) {
				const char *w;
				x = x * 1103515245 + 12345;
				for (w = words[x >> 16 & 7]; *w && i < end; w++)
					p[i++] = (unsigned char)*w;
			}
	}
}

int main(void)
{
	static const unsigned char empty_z[] = { 0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01 };
	static const unsigned char a_z[] = { 0x78, 0x9c, 0x4b, 0x04, 0x00, 0x00, 0x62, 0x00, 0x62 };
	static const unsigned char a_stored[] = { 0x78, 0x01, 0x01, 0x01, 0x00, 0xfe, 0xff, 0x61,
		0x00, 0x62, 0x00, 0x62 };
	static const size_t sizes[] = { 0, 1, BIG };
	static const int levels[] = { Z_DEFAULT_COMPRESSION, 0, 1, 9 };
	unsigned char small[64], back[16];
	unsigned char *data = malloc(BIG), *z = malloc(compressBound(BIG)), *out = malloc(BIG + 1);
	uLongf zn, n;
	uLong source_len;
	unsigned s, l;

	CHECK(data && z && out);
	fill(data, BIG);
	data[0] = 'a';

	/* The small cases byte for byte. */
	zn = sizeof small;
	CHECK_EQ(compress(small, &zn, data, 0), Z_OK);
	CHECK_MEM(small, empty_z, zn);
	CHECK_EQ(zn, sizeof empty_z);
	zn = sizeof small;
	CHECK_EQ(compress(small, &zn, data, 1), Z_OK);
	CHECK_MEM(small, a_z, zn);
	CHECK_EQ(zn, sizeof a_z);
	zn = sizeof small;
	CHECK_EQ(compress2(small, &zn, data, 1, 0), Z_OK);
	CHECK_MEM(small, a_stored, zn);
	CHECK_EQ(zn, sizeof a_stored);

	/* Round trips, every size at every level, within compressBound. */
	for (s = 0; s < sizeof sizes / sizeof sizes[0]; s++)
		for (l = 0; l < sizeof levels / sizeof levels[0]; l++) {
			test_case(s == 0 ? "0 bytes" : s == 1 ? "1 byte" : "1 MiB");
			zn = compressBound(sizes[s]);
			CHECK_EQ(compress2(z, &zn, data, sizes[s], levels[l]), Z_OK);
			CHECK(zn <= compressBound(sizes[s]));
			n = BIG + 1;
			memset(out, 0xa5, sizes[s] + 1);
			CHECK_EQ(uncompress(out, &n, z, zn), Z_OK);
			CHECK_EQ(n, sizes[s]);
			CHECK(memcmp(out, data, sizes[s]) == 0);
			CHECK_EQ(out[sizes[s]], 0xa5);
		}
	test_case(0);
	/* The text halves and the noise stays: the last round trip was level 9. */
	CHECK(zn < BIG * 3 / 4);

	/* A destination one byte too small: Z_BUF_ERROR, both ways. */
	zn = compressBound(BIG);
	CHECK_EQ(compress(z, &zn, data, BIG), Z_OK);
	n = BIG - 1;
	CHECK_EQ(uncompress(out, &n, z, zn), Z_BUF_ERROR);
	n = sizeof a_z - 1;
	CHECK_EQ(compress(small, &n, data, 1), Z_BUF_ERROR);

	/* Damaged input: a flipped bit in the body or the check value is
	   Z_DATA_ERROR; input cut short is reported, never read past. */
	z[zn / 2] ^= 0x10;
	n = BIG;
	CHECK_EQ(uncompress(out, &n, z, zn), Z_DATA_ERROR);
	z[zn / 2] ^= 0x10;
	z[zn - 1] ^= 1;
	n = BIG;
	CHECK_EQ(uncompress(out, &n, z, zn), Z_DATA_ERROR);
	z[zn - 1] ^= 1;
	{
		unsigned char *cut = (unsigned char *)guard_bytes(z, zn - 10);
		n = BIG;
		source_len = zn - 10;
		CHECK_EQ(uncompress2(out, &n, cut, &source_len), Z_DATA_ERROR);
		CHECK_EQ(source_len, zn - 10);
		CHECK(n < BIG);
	}
	n = sizeof back;
	CHECK_EQ(uncompress(back, &n, (const Bytef *)"\x78\x9c", 2), Z_DATA_ERROR);

	/* No memory for deflate's state: Z_MEM_ERROR, and the next call, with
	   memory back, works. */
	reserve_address_space();
	zn = compressBound(BIG);
	CHECK_EQ(compress(z, &zn, data, BIG), Z_MEM_ERROR);
	release_address_space();
	zn = compressBound(BIG);
	CHECK_EQ(compress(z, &zn, data, BIG), Z_OK);

	free(data);
	free(z);
	free(out);
	return test_end();
}
