/* The large-file names a program built with _LARGEFILE64_SOURCE uses (the
 * test defines it: the names exist only then): each is the same function
 * as its plain name, the types are the same types, and they carry 64-bit
 * sizes and offsets, on a sparse file beyond 4 GiB. */
#define _LARGEFILE64_SOURCE 1
#include "harness.h"
#include <dirent.h>
#include <stdio.h>
#include <string.h>
#include <sys/statfs.h>

/* Every name by the symbol a link finds (autoconf's check links one). */
#define SAME(name, plain) {#name, name##_symbol, (void *)plain}
/* Each asm label ties an array to the bare linker symbol, so taking its address fails at link time
   when the symbol is missing, even if a header maps the 64-bit name onto the plain one. */
extern char stat64_symbol[] __asm__("stat64"), lstat64_symbol[] __asm__("lstat64"),
	fstat64_symbol[] __asm__("fstat64"), fstatat64_symbol[] __asm__("fstatat64"),
	open64_symbol[] __asm__("open64"), creat64_symbol[] __asm__("creat64"),
	lseek64_symbol[] __asm__("lseek64"), ftruncate64_symbol[] __asm__("ftruncate64"),
	pread64_symbol[] __asm__("pread64"), pwrite64_symbol[] __asm__("pwrite64"),
	statfs64_symbol[] __asm__("statfs64"), fstatfs64_symbol[] __asm__("fstatfs64"),
	fopen64_symbol[] __asm__("fopen64"), fseeko64_symbol[] __asm__("fseeko64"),
	ftello64_symbol[] __asm__("ftello64"), readdir64_symbol[] __asm__("readdir64");

int main(void)
{
	static const struct {
		const char *name;
		void *symbol, *plain;
	} names[] = {
		SAME(stat64, stat),	  SAME(lstat64, lstat),	    SAME(fstat64, fstat),
		SAME(fstatat64, fstatat), SAME(open64, open),	    SAME(creat64, creat),
		SAME(lseek64, lseek),	  SAME(ftruncate64, ftruncate), SAME(pread64, pread),
		SAME(pwrite64, pwrite),	  SAME(statfs64, statfs),   SAME(fstatfs64, fstatfs),
		SAME(fopen64, fopen),	  SAME(fseeko64, fseeko),   SAME(ftello64, ftello),
		SAME(readdir64, readdir),
	};
	/* 5368709127 in full. Cut to 32 bits it would read 1073741831, so a lost high word shows up in
	   every size and offset compared below. */
	const off64_t beyond = (5LL << 30) + 7; /* 5 GiB and a bit */
	char dir[64], path[96], c = 0;
	struct stat64 st;
	struct statfs64 fs;
	struct dirent64 *d;
	DIR *dp;
	FILE *f;
	size_t i;
	int fd, found = 0;

	for (i = 0; i < sizeof names / sizeof *names; i++) {
		test_case(names[i].name);
		/* Equal addresses mean one function under two names; a wrapper that merely forwards would
		   fail here. */
		CHECK(names[i].symbol == names[i].plain);
	}
	test_case(0);
	CHECK(sizeof(off64_t) == 8 && sizeof(struct stat64) == sizeof(struct stat));
	CHECK(sizeof(struct dirent64) == sizeof(struct dirent));

	test_path(dir, "/tmp/tinyrt-lfs-");
	CHECK_EQ(mkdir(dir, 0700), 0);
	h_copy(path, dir, h_len(dir));
	h_copy(path + h_len(dir), "/big", 5);
	trace_mark("open64");
	fd = open64(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
	trace_mark("open64-end");
	CHECK(fd >= 0);
	/* The flags given above lack O_LARGEFILE, so finding it in the trace shows that the library
	   adds it. */
	if (trace_available())
		CHECK_TRACE(trace_between("open64", "open64-end"), "O_LARGEFILE", 1);
	/* Growing the file by truncation writes no data, which keeps it one large hole. */
	CHECK_EQ(ftruncate64(fd, beyond), 0);
	CHECK_EQ(fstat64(fd, &st), 0);
	CHECK_EQ(st.st_size, beyond);
	CHECK_EQ(stat64(path, &st), 0);
	CHECK_EQ(st.st_size, beyond);
	/* st_blocks counts units of 512 bytes, so the bound is 512 KiB against a size of 5 GiB. */
	CHECK(st.st_blocks < 1024); /* sparse */
	CHECK_EQ(lstat64(path, &st), 0);
	CHECK_EQ(st.st_size, beyond);
	CHECK_EQ(fstatat64(AT_FDCWD, path, &st, 0), 0);
	CHECK_EQ(st.st_size, beyond);
	/* The byte lands at the last offset but one, inside the file, so the size stays as it was for
	   the SEEK_END check below. */
	CHECK_EQ(pwrite64(fd, "x", 1, beyond - 2), 1);
	CHECK_EQ(pread64(fd, &c, 1, beyond - 2), 1);
	CHECK_EQ(c, 'x');
	CHECK_EQ(lseek64(fd, 0, SEEK_END), beyond);
	CHECK_EQ(fstatfs64(fd, &fs), 0);
	CHECK_EQ(statfs64(dir, &fs), 0);
	close(fd);

	f = fopen64(path, "r");
	CHECK(f != 0);
	/* The stream has to reach the byte that pwrite64 stored; reading it then moves the position on
	   by one, to beyond - 1. */
	CHECK_EQ(fseeko64(f, beyond - 2, SEEK_SET), 0);
	CHECK_EQ(ftello64(f), beyond - 2);
	CHECK_EQ(fgetc(f), 'x');
	CHECK_EQ(ftello64(f), beyond - 1);
	fclose(f);

	dp = opendir(dir);
	CHECK(dp != 0);
	while (dp && (d = readdir64(dp)))
		if (strcmp(d->d_name, "big") == 0)
			found = d->d_type == DT_REG;
	CHECK(found);
	if (dp)
		closedir(dp);
	CHECK_EQ(unlink(path), 0);
	/* The path was just unlinked, so creat64 has to make the file anew. It is unlinked again
	   before rmdir, which takes only an empty directory. */
	fd = creat64(path, 0600);
	CHECK(fd >= 0);
	close(fd);
	unlink(path);
	rmdir(dir);
	return test_end();
}
