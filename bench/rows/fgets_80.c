/* fgets of N lines of 80 bytes (79 and the newline) into a 128-byte
 * buffer, from a file that holds 4096 of them, written the same way for
 * every N. */
#include <stdio.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	char line[80], buf[128];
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
		bench_keep(fgets(buf, sizeof buf, f));
	return 0;
}
