/* compress (zlib's default level) of 1 MiB of text, N times: deflate's
 * cost per MiB, with its set-up and release each time. */
#include <stdlib.h>
#include <zlib.h>
#include "bench.h"
#include "zlib_text.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	unsigned char *text = malloc(TEXT_BYTES), *z = malloc(compressBound(TEXT_BYTES));
	if (!text || !z)
		return 1;
	text_fill(text);
	for (unsigned long i = 0; i < n; i++) {
		uLongf zn = compressBound(TEXT_BYTES);
		if (compress(z, &zn, text, TEXT_BYTES) != Z_OK)
			return 2;
		bench_keep(zn);
	}
	return 0;
}
