/* glob("*.c") in a folder of 1,000 entries ("." and ".." among them), half
 * of them matching; the folder is made in the program's own folder and
 * removed again, the same work for every N. */
#define _FILE_OFFSET_BITS 64
#include <fcntl.h>
#include <glob.h>
#include <unistd.h>
#include <sys/stat.h>
#include "bench.h"

#define FILES 998

/* "NNNN.c" or "NNNN.h" for file i. */
static void file_name(char *path, unsigned i)
{
	path[0] = (char)('0' + i / 1000 % 10);
	path[1] = (char)('0' + i / 100 % 10);
	path[2] = (char)('0' + i / 10 % 10);
	path[3] = (char)('0' + i % 10);
	path[4] = '.';
	path[5] = i % 2 ? 'c' : 'h';
	path[6] = 0;
}

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	char path[8];
	unsigned i;
	mkdir("globbing", 0700);
	if (chdir("globbing") != 0)
		return 1;
	for (i = 0; i < FILES; i++) {
		file_name(path, i);
		close(open(path, O_WRONLY | O_CREAT, 0600));
	}
	for (unsigned long round = 0; round < n; round++) {
		glob_t g;
		if (glob("*.c", 0, 0, &g) != 0)
			return 1;
		bench_keep(g.gl_pathc);
		globfree(&g);
	}
	for (i = 0; i < FILES; i++) {
		file_name(path, i);
		unlink(path);
	}
	if (chdir("..") != 0)
		return 1;
	rmdir("globbing");
	return 0;
}
