/* Listing a directory of 1,000 entries ("." and ".." among them) with
 * opendir, readdir and closedir.  The directory is made in the program's
 * own folder and removed again, the same work for every N. */
/* GNU libc's readdir on a 32-bit machine fails with EOVERFLOW on the
 * 64-bit offsets of most file systems unless offsets are 64 bits wide;
 * tinyrt's always are. */
#define _FILE_OFFSET_BITS 64
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>
#include "bench.h"

#define FILES 998

/* "listing/entry-NNNN" for file i. */
static void file_name(char *path, unsigned i)
{
	static const char stem[] = "listing/entry-";
	unsigned k;
	for (k = 0; stem[k]; k++)
		path[k] = stem[k];
	path[k++] = (char)('0' + i / 1000 % 10);
	path[k++] = (char)('0' + i / 100 % 10);
	path[k++] = (char)('0' + i / 10 % 10);
	path[k++] = (char)('0' + i % 10);
	path[k] = 0;
}

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	char path[32];
	unsigned i;
	mkdir("listing", 0700);
	for (i = 0; i < FILES; i++) {
		file_name(path, i);
		close(open(path, O_WRONLY | O_CREAT, 0600));
	}
	for (unsigned long round = 0; round < n; round++) {
		DIR *d = opendir("listing");
		unsigned entries = 0;
		while (readdir(d))
			entries++;
		closedir(d);
		bench_keep(entries);
	}
	for (i = 0; i < FILES; i++) {
		file_name(path, i);
		unlink(path);
	}
	rmdir("listing");
	return 0;
}
