/* 1 MiB of text for the zlib rows: words of English prose in sentences and
 * lines, drawn by a fixed generator, the same bytes for every build. */
#ifndef ZLIB_TEXT_H
#define ZLIB_TEXT_H

#define TEXT_BYTES (1ul << 20)

static void text_fill(unsigned char *p)
{
	static const char *const words[] = {
		"the", "of", "and", "to", "a", "in", "is", "that", "it", "was", "for", "on",
		"with", "as", "be", "at", "by", "this", "from", "or", "which", "stream",
		"window", "compressed", "library", "program", "kernel", "system", "block",
		"length", "distance", "literal", "code", "tree", "match", "buffer", "memory",
		"file", "descriptor", "process", "signal", "table", "number", "string",
		"function", "interface", "header", "image", "address", "between", "every",
	};
	unsigned long x = 2026, i = 0, column = 0;
	while (i < TEXT_BYTES) {
		const char *w;
		x = x * 1103515245 + 12345;
		w = words[(x >> 16) % (sizeof words / sizeof words[0])];
		while (*w && i < TEXT_BYTES) {
			p[i++] = (unsigned char)*w++;
			column++;
		}
		if (i < TEXT_BYTES)
			p[i++] = (x >> 8 & 15) == 0 ? '.' : column > 64 ? '\n' : ' ';
		if (column > 64)
			column = 0;
	}
}

#endif
