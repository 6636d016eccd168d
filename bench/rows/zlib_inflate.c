/* uncompress of 1 MiB of text (compressed once, at zlib's default level,
 * before the measured work), N times: inflate's cost per MiB. */
#include <stdlib.h>
#include <zlib.h>
#include "bench.h"
#include "zlib_text.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	unsigned char *text = malloc(TEXT_BYTES), *z = malloc(compressBound(TEXT_BYTES));
	uLongf zn = compressBound(TEXT_BYTES);
	if (!text || !z)
		return 1;
	text_fill(text);
	if (compress(z, &zn, text, TEXT_BYTES) != Z_OK)
		return 2;
	for (unsigned long i = 0; i < n; i++) {
		uLongf out = TEXT_BYTES;
		if (uncompress(text, &out, z, zn) != Z_OK || out != TEXT_BYTES)
			return 3;
		bench_keep(out);
	}
	return 0;
}
