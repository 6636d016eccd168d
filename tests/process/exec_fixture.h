/* The exec tests' folder: a private folder for the run holding
 *   noexec/tinyrt-probe  a file without execute permission (EACCES)
 *   bad/tinyrt-probe     an executable file in no known format (ENOEXEC)
 *   dir/tinyrt-probe     a folder (EACCES)
 *   file                 a plain file, so that file/tinyrt-probe fails with ENOTDIR
 *   bin/                 empty; the vector tests link their probes here
 * fixture_expand() writes a text with every '@' standing for the folder. */
#ifndef TINYRT_TEST_EXEC_FIXTURE_H
#define TINYRT_TEST_EXEC_FIXTURE_H

#include "harness.h"
#include <string.h>
#include <sys/stat.h>

#define PROBE "tinyrt-probe"

static char fixture_dir[64];

static void fixture_join(char *out, const char *name)
{
	size_t n = strlen(fixture_dir);
	memcpy(out, fixture_dir, n);
	out[n] = '/';
	strcpy(out + n + 1, name);
}

static int fixture_file(const char *name, const char *text, mode_t mode)
{
	char path[160];
	int fd;
	fixture_join(path, name);
	fd = openat(AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC, mode);
	if (fd < 0)
		return -1;
	write(fd, text, strlen(text));
	close(fd);
	return 0;
}

static int fixture_mkdir(const char *name)
{
	char path[160];
	fixture_join(path, name);
	return mkdir(path, 0755);
}

static const char *const fixture_files[] = {"noexec/" PROBE, "bad/" PROBE, "file", "bin/" PROBE, "bin/tinyrt-env"};
static const char *const fixture_dirs[] = {"dir/" PROBE, "dir", "noexec", "bad", "bin"};

/* Made fresh for the run in /tmp; 0 when that failed. */
static int fixture_make(void)
{
	test_path(fixture_dir, "/tmp/tinyrt-exec-");
	if (mkdir(fixture_dir, 0700) < 0)
		return 0;
	return fixture_mkdir("noexec") == 0 && fixture_mkdir("bad") == 0 && fixture_mkdir("dir") == 0 &&
	       fixture_mkdir("dir/" PROBE) == 0 && fixture_mkdir("bin") == 0 &&
	       fixture_file("noexec/" PROBE, "#!/bin/sh\n", 0644) == 0 &&
	       fixture_file("bad/" PROBE, "neither a script nor a program\n", 0755) == 0 &&
	       fixture_file("file", "", 0644) == 0;
}

static void fixture_remove(void)
{
	char path[160];
	size_t i;
	for (i = 0; i < sizeof fixture_files / sizeof *fixture_files; i++) {
		fixture_join(path, fixture_files[i]);
		unlink(path);
	}
	for (i = 0; i < sizeof fixture_dirs / sizeof *fixture_dirs; i++) {
		fixture_join(path, fixture_dirs[i]);
		rmdir(path);
	}
	rmdir(fixture_dir);
	unlinkat(AT_FDCWD, test_dir(), AT_REMOVEDIR); /* test_end does it too; a skip does not */
}

/* text with every '@' replaced by the folder, into out (size bytes). */
static void fixture_expand(char *out, size_t size, const char *text)
{
	size_t n = 0, d = strlen(fixture_dir);
	for (; *text && n + d + 1 < size; text++) {
		if (*text == '@') {
			memcpy(out + n, fixture_dir, d);
			n += d;
		} else {
			out[n++] = *text;
		}
	}
	out[n] = 0;
}

#endif
