/* Directory streams: a directory whose records take several refills of
 * the stream's buffer lists every name once, "." and ".." included, with
 * one getdents64 per buffer of records; the end leaves errno alone; the
 * failures of opendir and closedir. */
#include <dirent.h>
#include <errno.h>
#include <stdlib.h>
#include "harness.h"

#define FILES 300

static char dir[64];
static unsigned char seen[FILES];

/* dir/ then the name of file i: "f", the number, then i % 40 letters, so
 * that records come in many lengths. */
static char *file_name(char *buf, int i, int with_dir)
{
	char *p = buf;
	int k;
	if (with_dir) {
		h_copy(p, dir, h_len(dir));
		p += h_len(dir);
		*p++ = '/';
	}
	*p++ = 'f';
	p = h_put_decimal(p, (unsigned long)i);
	*p++ = '-';
	for (k = 0; k < i % 40; k++)
		*p++ = (char)('a' + k % 26);
	*p = 0;
	return buf;
}

/* The number of a name that file_name made, or -1. */
static int file_number(const char *name)
{
	char again[80];
	int i = 0;
	const char *p = name + 1;
	if (name[0] != 'f' || *p < '0' || *p > '9')
		return -1;
	while (*p >= '0' && *p <= '9')
		i = i * 10 + (*p++ - '0');
	if (i >= FILES || !h_mem_eq(file_name(again, i, 0), name, h_len(name) + 1))
		return -1;
	return i;
}

int main(void)
{
	char path[128];
	DIR *stream;
	struct dirent *d;
	const char *previous = 0;
	long bytes = 0;
	int i, dots = 0, dotdots = 0, refills = 0, fd, fd_before;

	test_path(dir, "/tmp/tinyrt-dir-");
	CHECK_EQ(mkdir(dir, 0700), 0);

	/* just the folder itself and its parent */
	stream = opendir(dir);
	CHECK(stream != NULL);
	for (i = 0; (d = readdir(stream)) != NULL; i++)
		CHECK(d->d_type == DT_DIR && (h_mem_eq(d->d_name, ".", 2) || h_mem_eq(d->d_name, "..", 3)));
	CHECK_EQ(i, 2);
	CHECK_EQ(closedir(stream), 0);

	for (i = 0; i < FILES; i++) {
		fd = openat(AT_FDCWD, file_name(path, i, 1), O_WRONLY | O_CREAT, 0600);
		CHECK(fd >= 0);
		close(fd);
	}

	stream = opendir(dir);
	CHECK(stream != NULL);
	trace_mark("list"); /* a failing call: errno is set after it */
	errno = 1234;
	while ((d = readdir(stream)) != NULL) {
		const char *at = (const char *)d;
		/* the record lies inside the stream, in its buffer */
		CHECK(at > (const char *)stream && at + d->d_reclen <= (const char *)stream + 4300);
		if (!previous || at < previous)
			refills++;
		previous = at;
		bytes += d->d_reclen;
		CHECK_EQ(d->d_reclen % 8, 0);
		CHECK(d->d_ino != 0);
		if (h_mem_eq(d->d_name, ".", 2)) {
			dots++;
		} else if (h_mem_eq(d->d_name, "..", 3)) {
			dotdots++;
		} else {
			i = file_number(d->d_name);
			CHECK(i >= 0);
			if (i >= 0) {
				seen[i]++;
				CHECK_EQ(d->d_type, DT_REG);
			}
		}
	}
	CHECK_ERRNO(1234);
	CHECK(readdir(stream) == NULL); /* and again: the kernel is asked again */
	CHECK_ERRNO(1234);
	trace_mark("list-end");
	CHECK_EQ(dots, 1);
	CHECK_EQ(dotdots, 1);
	for (i = 0; i < FILES; i++)
		if (seen[i] != 1) {
			test_case(file_name(path, i, 0));
			CHECK_EQ(seen[i], 1);
			test_case(0);
		}
	/* one getdents64 per buffer of records, two more for the ends */
	CHECK(refills >= 3);
	CHECK(bytes > 4200L * (refills - 1));
	CHECK_TRACE(trace_between("list", "list-end"), "getdents64(", refills + 2);
	CHECK_TRACE(trace_between("list", "list-end"), ",4200) = 0", 2);
	CHECK_EQ(closedir(stream), 0);

	/* a closedir whose close fails still frees the stream, and says so */
	stream = opendir(dir);
	CHECK(stream != NULL);
	close(*(int *)stream); /* the stream's first field is its descriptor */
	errno = 0;
	CHECK_FAILS(closedir(stream), EBADF);

	/* failures leave nothing open */
	fd_before = openat(AT_FDCWD, "/", O_RDONLY, 0);
	close(fd_before);
	CHECK(opendir(file_name(path, 7, 1)) == NULL);
	CHECK_ERRNO(ENOTDIR);
	errno = 0;
	CHECK(opendir("/nonexistent/tinyrt") == NULL);
	CHECK_ERRNO(ENOENT);
	fd = openat(AT_FDCWD, "/", O_RDONLY, 0);
	CHECK_EQ(fd, fd_before);
	close(fd);

	for (i = 0; i < FILES; i++)
		unlink(file_name(path, i, 1));
	CHECK_EQ(rmdir(dir), 0);
	return test_end();
}
