/* fscanf("%d") of N numbers from a file that holds 4096 lines of
 * "1234567\n", written the same way for every N. */
#include <stdio.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	int value;
	FILE *f = fopen("numbers.txt", "w+");
	if (!f)
		return 1;
	for (int i = 0; i < 4096; i++)
		fwrite("1234567\n", 1, 8, f);
	rewind(f);
	for (unsigned long i = 0; i < n; i++) {
		bench_keep(fscanf(f, "%d", &value));
		bench_keep(value);
	}
	return 0;
}
