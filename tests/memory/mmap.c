/* mmap: a byte offset of 64 bits, passed to the kernel's mmap2 as a count
 * of 4096-byte units; offsets it cannot express fail before any call. */
#include "heap_walk.h"
#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#define ANON PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1

/* The unit count reaches the kernel: page 2 of a file is what appears. */
static void file_offset(void)
{
	char path[80], page[4096];
	const char *t;
	unsigned char *m;
	int fd, k, i;

	test_path(path, "mmap-");
	fd = openat(AT_FDCWD, path, O_RDWR | O_CREAT | O_EXCL, 0600);
	CHECK(fd >= 0);
	if (fd < 0)
		return;
	unlinkat(AT_FDCWD, path, 0);
	for (k = 0; k < 3; k++) {
		for (i = 0; i < 4096; i++)
			page[i] = (char)('a' + k);
		CHECK_EQ(write(fd, page, 4096), 4096);
	}
	heap_trace_begin();
	m = mmap(0, 4096, PROT_READ, MAP_PRIVATE, fd, 8192);
	t = heap_trace_end();
	CHECK(m != MAP_FAILED);
	CHECK_CALLS(t, "mmap2(NULL,4096,PROT_READ,MAP_PRIVATE,", 1);
	CHECK_CALLS(t, ",0x2) = ", 1);
	if (m != MAP_FAILED) {
		CHECK_EQ(m[0], 'c');
		CHECK_EQ(m[4095], 'c');
		munmap(m, 4096);
	}
	close(fd);
}

/* Offsets that are not whole units, or that the 32-bit unit count cannot
 * hold (negative, or 2^44 and over), fail with EINVAL and no system call:
 * passed on, they would map some other part of the file. */
static void refused_offsets(void)
{
	static const off_t offsets[] = {
		4097, 1, 4095, 8192 + 1, -4096, -1, 1LL << 44, (1LL << 44) + 4096, 0x7ffffffffffff000LL,
	};
	unsigned i;
	for (i = 0; i < sizeof offsets / sizeof offsets[0]; i++) {
		const char *t;
		void *m;
		heap_trace_begin();
		errno = 0;
		m = mmap(0, 4096, ANON, offsets[i]);
		t = heap_trace_end();
		CHECK(m == MAP_FAILED);
		CHECK_ERRNO(EINVAL);
		CHECK_EQ(t[0], 0);
	}
}

/* The unit counts of offsets past 4 GiB, up to the last one there is.
 * A 32-bit kernel refuses a mapping whose end passes the last unit (its
 * page index would wrap): one page at unit 0xffffffff is EOVERFLOW there,
 * while a 64-bit host kernel under qemu-user maps it. */
static void unit_counts(void)
{
	static const struct {
		off_t offset;
		const char *units;
		int ends_past_last_unit;
	} cases[] = {
		{0, ",0)", 0},
		{8192, ",0x2)", 0},
		{0x100002000LL, ",0x100002)", 0},
		{(1LL << 44) - 8192, ",0xfffffffe)", 0},
		{(1LL << 44) - 4096, ",0xffffffff)", 1},
	};
	unsigned i;
	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		const char *t;
		void *m;
		heap_trace_begin();
		errno = 0;
		m = mmap(0, 4096, ANON, cases[i].offset);
		t = heap_trace_end();
		if (cases[i].ends_past_last_unit && !under_qemu_user()) {
			CHECK(m == MAP_FAILED);
			CHECK_ERRNO(EOVERFLOW);
		} else {
			CHECK(m != MAP_FAILED);
		}
		CHECK_CALLS(t, "mmap2(NULL,4096,PROT_READ,MAP_PRIVATE|MAP_ANONYMOUS,-1,", 1);
		CHECK_CALLS(t, cases[i].units, 1);
		if (m != MAP_FAILED)
			munmap(m, 4096);
	}
}

/* The kernel's own failure comes back as MAP_FAILED with its error. */
static void kernel_failure(void)
{
	errno = 0;
	CHECK(mmap(0, 0, ANON, 0) == MAP_FAILED);
	CHECK_ERRNO(EINVAL);
	errno = 0;
	CHECK(mmap(0, 4096, PROT_READ, MAP_PRIVATE, 999, 0) == MAP_FAILED);
	CHECK_ERRNO(EBADF);
}

int main(void)
{
	file_offset();
	refused_offsets();
	unit_counts();
	kernel_failure();
	return test_end();
}
