/* Space and times of a file: posix_fallocate reports errors as its
 * result and leaves errno alone, and its 64-bit offset and length reach
 * the kernel whole (a file grown past 4 GiB); readahead likewise;
 * utimensat and futimens set one time, both, or now, with UTIME_OMIT
 * and UTIME_NOW. */
#include "harness.h"
#include <errno.h>
#include <time.h>

int main(void)
{
	char dir[64], path[96];
	struct stat st;
	struct timespec times[2];
	int fd, r;
	time_t before = time(0);

	test_path(dir, "/tmp/tinyrt-space-");
	CHECK_EQ(mkdir(dir, 0700), 0);
	h_copy(path, dir, h_len(dir));
	h_copy(path + h_len(dir), "/f", 3);
	fd = open(path, O_RDWR | O_CREAT | O_EXCL, 0600);
	CHECK(fd >= 0);

	errno = 1234;
	r = posix_fallocate(fd, 0, 8192);
	CHECK_ERRNO(1234);
	CHECK(r == 0 || r == EOPNOTSUPP);
	if (r == 0) {
		CHECK_EQ(fstat(fd, &st), 0);
		CHECK_EQ(st.st_size, 8192);
		CHECK(st.st_blocks >= 16);
		/* beyond 4 GiB: both halves of offset and length count */
		CHECK_EQ(posix_fallocate(fd, 1LL << 32, 4096), 0);
		CHECK_EQ(fstat(fd, &st), 0);
		CHECK_EQ(st.st_size, (1LL << 32) + 4096);
		CHECK_EQ(fallocate(fd, FALLOC_FL_KEEP_SIZE, 5LL << 32, 4096), 0);
		CHECK_EQ(fstat(fd, &st), 0);
		CHECK_EQ(st.st_size, (1LL << 32) + 4096);
		CHECK_EQ(ftruncate(fd, 0), 0);
	}
	CHECK_EQ(posix_fallocate(fd, 0, 0), EINVAL);
	CHECK_EQ(posix_fallocate(fd, -1, 10), EINVAL);
	CHECK_EQ(posix_fallocate(-1, 0, 10), EBADF);
	CHECK_ERRNO(1234);
	CHECK_FAILS(fallocate(-1, 0, 0, 10), EBADF);

	CHECK_EQ(readahead(fd, 0, 4096), 0);
	CHECK_EQ(readahead(fd, 3LL << 32, 4096), 0);
	CHECK_FAILS(readahead(-1, 0, 4096), EBADF);

	/* the access time alone, then the modification time alone */
	times[0].tv_sec = 1000000000;
	times[0].tv_nsec = 5;
	times[1].tv_sec = 0;
	times[1].tv_nsec = UTIME_OMIT;
	CHECK_EQ(utimensat(AT_FDCWD, path, times, 0), 0);
	times[0].tv_nsec = UTIME_OMIT;
	times[1].tv_sec = 2000000000;
	times[1].tv_nsec = 0;
	CHECK_EQ(futimens(fd, times), 0);
	CHECK_EQ(stat(path, &st), 0);
	CHECK_EQ(st.st_atim.tv_sec, 1000000000);
	CHECK_EQ(st.st_atim.tv_nsec, 5);
	CHECK_EQ(st.st_mtim.tv_sec, 2000000000);
	/* UTIME_NOW for one, and a null array for both */
	times[0].tv_nsec = UTIME_NOW;
	CHECK_EQ(futimens(fd, times), 0);
	CHECK_EQ(fstat(fd, &st), 0);
	CHECK(st.st_atim.tv_sec >= before);
	CHECK_EQ(st.st_mtim.tv_sec, 2000000000);
	CHECK_EQ(utimensat(AT_FDCWD, path, 0, 0), 0);
	CHECK_EQ(fstat(fd, &st), 0);
	CHECK(st.st_mtim.tv_sec >= before && st.st_mtim.tv_sec < 2000000000);
	CHECK_FAILS(futimens(-1, 0), EBADF);
	CHECK_FAILS(utimensat(AT_FDCWD, "/nonexistent-tinyrt", 0, 0), ENOENT);

	close(fd);
	unlink(path);
	rmdir(dir);
	return test_end();
}
