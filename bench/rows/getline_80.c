/* getline of N lines of 80 bytes (79 and the newline) from a file that
 * holds 4096 of them, written the same way for every N. */
#include <stdio.h>
#include <stdlib.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	char line[80];
	char *text = 0;
	size_t size = 0;
	FILE *f = fopen("lines.txt", "w+");
	if (!f)
		return 1;
	for (int i = 0; i < 79; i++)
		line[i] = (char)('a' + i % 26);
	line[79] = '\n';
	for (int i = 0; i < 4096; i++)
		fwrite(line, 1, sizeof line, f);
	rewind(f);
	for (unsigned long i = 0; i < n; i++)
		bench_keep(getline(&text, &size, f));
	return 0;
}
