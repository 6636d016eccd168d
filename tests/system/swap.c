/* swapon and swapoff on a swap file, as a small system's start-up script
 * sets one up: the file lives on ext2 (a tmpfs file cannot hold swap),
 * written in full with the version-1 header.  The kernel takes it, with
 * the priority the flags carry, counts its pages, refuses it twice, and
 * lets it go. */
#include "system.h"
#include <sys/swap.h>
#include <sys/sysinfo.h>
#include <tinyrt.h>

#define EXT2_DIR "/tmp/swap-ext2"
#define SWAP_FILE EXT2_DIR "/swapfile"
#define BLANK_FILE EXT2_DIR "/no-signature"
#define PAGES 64

/* A swap file of PAGES pages: every block written (a hole would make the
 * kernel refuse it), the header in the first page when signed. */
static int make_swap_file(const char *path, int signed_)
{
	static unsigned char page[65536];
	unsigned long size = rt_page_size;
	unsigned i;
	int ok, fd = openat(AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC, 0600);

	if (fd < 0 || size > sizeof page)
		return -1;
	for (i = 0; i < size; i++)
		page[i] = 0;
	if (signed_) {
		unsigned int *words = (unsigned int *)(page + 1024); /* after the boot block */
		words[0] = 1;         /* version */
		words[1] = PAGES - 1; /* last page */
		words[2] = 0;         /* bad pages */
		h_copy((char *)page + size - 10, "SWAPSPACE2", 10);
	}
	ok = write(fd, page, size) == (ssize_t)size;
	for (i = 0; i < size; i++)
		page[i] = 0;
	for (i = 1; ok && i < PAGES; i++)
		ok = write(fd, page, size) == (ssize_t)size;
	ok = ok && fsync(fd) == 0;
	close(fd);
	return ok ? 0 : -1;
}

static unsigned long long swap_bytes(void)
{
	struct sysinfo info;
	if (sysinfo(&info) != 0)
		return 0;
	return (unsigned long long)info.totalswap * info.mem_unit;
}

int main(void)
{
	struct loop l;
	unsigned long long before;

	TEST_REAL_KERNEL_ONLY();
	CHECK_EQ(loop_attach_fixture(&l, "/tmp/swap-ext2.img"), 0);
	if (l.fd < 0)
		return test_end();
	CHECK_EQ(mkdir(EXT2_DIR, 0755), 0);
	CHECK_EQ(mount(l.device, EXT2_DIR, "ext2", 0, 0), 0);
	CHECK_EQ(make_swap_file(SWAP_FILE, 1), 0);
	CHECK_EQ(make_swap_file(BLANK_FILE, 0), 0);

	before = swap_bytes();
	CHECK_EQ(swapon(SWAP_FILE, SWAP_FLAG_PREFER | (7 << SWAP_FLAG_PRIO_SHIFT)), 0);
	/* the header page is not swap space */
	CHECK_EQ(swap_bytes() - before, (unsigned long long)(PAGES - 1) * rt_page_size);
	CHECK(file_has("/proc/swaps", SWAP_FILE " "));
	CHECK(file_has("/proc/swaps", "\t7\n"));
	CHECK_FAILS(swapon(SWAP_FILE, 0), EBUSY);
	/* the mount is held while its file is swap */
	CHECK_FAILS(umount2(EXT2_DIR, 0), EBUSY);

	CHECK_EQ(swapoff(SWAP_FILE), 0);
	CHECK_EQ(swap_bytes(), before);
	CHECK(!file_has("/proc/swaps", SWAP_FILE));
	CHECK_FAILS(swapoff(SWAP_FILE), EINVAL);

	CHECK_FAILS(swapon(BLANK_FILE, 0), EINVAL);
	CHECK_FAILS(swapon(EXT2_DIR "/missing", 0), ENOENT);

	CHECK_EQ(umount2(EXT2_DIR, 0), 0);
	loop_detach(&l);
	return test_end();
}
