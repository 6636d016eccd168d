/* A grep-like loop: open a 40-line file (a password file's lines), read
 * it with getline and try each line, its newline taken off, with regexec
 * (REG_NOSUB), count the lines that match, close it.  Per run of the whole file, so that the
 * system calls a line costs show. */
#include <regex.h>
#include <stdio.h>
#include <stdlib.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	static const char *const users[] = {"root", "daemon", "bin", "sys", "sync", "games", "man", "lp",
					    "mail", "news"};
	FILE *f = fopen("passwd.txt", "w");
	if (!f)
		return 1;
	for (int i = 0; i < 40; i++)
		fprintf(f, "%s%d:x:%d:%d:%s:/home/%s%d:%s\n", users[i % 10], i, 1000 + i, 100 + i % 7,
			users[i % 10], users[i % 10], i, i % 3 ? "/usr/sbin/nologin" : "/bin/sh");
	fclose(f);
	regex_t re;
	if (regcomp(&re, "nologin$", REG_NOSUB))
		return 1;
	char *line = 0;
	size_t size = 0;
	for (unsigned long i = 0; i < n; i++) {
		FILE *in = fopen("passwd.txt", "r");
		if (!in)
			return 1;
		int count = 0;
		long length;
		while ((length = (long)getline(&line, &size, in)) > 0) {
			if (line[length - 1] == '\n')
				line[length - 1] = 0;
			count += regexec(&re, line, 0, 0, 0) == 0;
		}
		fclose(in);
		bench_keep(count);
	}
	free(line);
	return 0;
}
