/* mount and umount2 on the kernel itself: a tmpfs whose option string and
 * flags reach it, a busy mount that only a lazy detach takes away, the
 * errors a mount can meet, and an ext2 image on a loop device, written
 * read-write and read back read-only. */
#include "system.h"
#include <sys/stat.h>
#include <sys/statfs.h>

#define TMPFS_DIR "/tmp/mounts-tmpfs"
#define EXT2_DIR "/tmp/mounts-ext2"
#define EXT2_IMAGE "/tmp/mounts-ext2.img"
#define WRITTEN "written through the loop device\n"
#define TMPFS_MAGIC_ 0x01021994
#define EXT2_MAGIC_ 0xEF53
#define ST_RDONLY_ 1

static void tmpfs_options_and_busy_unmount(void)
{
	static char block[16384];
	struct stat st;
	struct statfs fs;
	long total = 0;
	ssize_t n;
	int fd;

	CHECK_EQ(mkdir(TMPFS_DIR, 0755), 0);
	CHECK_EQ(mount("tinyrt-tmpfs", TMPFS_DIR, "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0710"), 0);
	/* the flags and the option string arrived */
	CHECK(file_has("/proc/mounts", "tinyrt-tmpfs " TMPFS_DIR " tmpfs rw,nosuid,nodev"));
	CHECK(file_has("/proc/mounts", "size=64k,mode=710"));
	CHECK_EQ(stat(TMPFS_DIR, &st), 0);
	CHECK_EQ(st.st_mode & 07777, 0710);
	CHECK_EQ(statfs(TMPFS_DIR, &fs), 0);
	CHECK_EQ(fs.f_type, TMPFS_MAGIC_);
	CHECK_EQ(fs.f_blocks * fs.f_bsize, 65536);
	CHECK_EQ(fs.f_bfree, fs.f_blocks);
	fd = openat(AT_FDCWD, TMPFS_DIR "/fill", O_WRONLY | O_CREAT, 0600);
	CHECK(fd >= 0);
	while ((n = write(fd, block, sizeof block)) > 0)
		total += n;
	CHECK_EQ(n, -1);
	CHECK_ERRNO(ENOSPC);
	CHECK_EQ(total, 65536);
	CHECK_EQ(fstatfs(fd, &fs), 0);
	CHECK_EQ(fs.f_bfree, 0);

	/* an open file holds the mount: only a lazy detach takes it away,
	 * and the file stays usable */
	CHECK_FAILS(umount2(TMPFS_DIR, 0), EBUSY);
	CHECK_EQ(umount2(TMPFS_DIR, MNT_DETACH), 0);
	CHECK(!file_has("/proc/mounts", TMPFS_DIR));
	CHECK_FAILS(stat(TMPFS_DIR "/fill", &st), ENOENT);
	CHECK_EQ(fstat(fd, &st), 0);
	CHECK_EQ(st.st_size, 65536);
	close(fd);
	CHECK_FAILS(umount2(TMPFS_DIR, 0), EINVAL); /* no longer a mount point */
	CHECK_EQ(rmdir(TMPFS_DIR), 0);
}

static void mount_errors(void)
{
	static const struct {
		const char *what, *target, *type;
		int error;
	} cases[] = {
		{"missing mount point", "/tmp/mounts-none/x", "tmpfs", ENOENT},
		{"unknown file-system type", "/tmp", "tinyrt-nofs", ENODEV},
		{"block file system without a device", "/tmp", "ext2", ENOENT},
	};
	unsigned i;
	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		test_case(cases[i].what);
		CHECK_FAILS(mount("/tmp/mounts-nodev", cases[i].target, cases[i].type, 0, 0), cases[i].error);
	}
	test_case(0);
	CHECK_FAILS(umount2("/tmp", 0x80000000), EINVAL); /* an unknown flag */
}

/* Whether the image file holds text: what was written through the loop
 * device reached the file behind it. */
static int image_has(const char *text)
{
	static char block[4096 + 64];
	size_t n = h_len(text);
	int fd = openat(AT_FDCWD, EXT2_IMAGE, O_RDONLY, 0), found = 0;
	ssize_t got;
	if (fd < 0)
		return 0;
	/* blocks overlap by 64 bytes so that no text is cut in two */
	while (!found && (got = read(fd, block + 64, 4096)) > 0) {
		for (ssize_t i = 0; i + (ssize_t)n <= got + 64 && !found; i++)
			found = h_mem_eq(block + i, text, n);
		h_copy(block, block + 4096, 64);
	}
	close(fd);
	return found;
}

static void ext2_on_loop_device(void)
{
	static char buf[256];
	struct statfs fs;
	struct loop l;
	int fd;

	CHECK_EQ(loop_attach_fixture(&l, EXT2_IMAGE), 0);
	if (l.fd < 0)
		return;
	CHECK_EQ(mkdir(EXT2_DIR, 0755), 0);
	CHECK_EQ(mount(l.device, EXT2_DIR, "ext2", 0, 0), 0);
	CHECK_EQ(statfs(EXT2_DIR, &fs), 0);
	CHECK_EQ(fs.f_type, EXT2_MAGIC_);
	CHECK_EQ(fs.f_bsize, 4096);
	/* 4 MiB, less what ext2 keeps for itself */
	CHECK(fs.f_blocks > 900 && fs.f_blocks < 1024);
	CHECK_EQ(fs.f_flags & ST_RDONLY_, 0);
	CHECK_EQ(read_file(EXT2_DIR "/greeting.txt", buf, sizeof buf), h_len(EXT2_GREETING));
	CHECK_STR(buf, EXT2_GREETING);
	CHECK_EQ(read_file(EXT2_DIR "/dir/nested.txt", buf, sizeof buf), 7);
	CHECK_STR(buf, "nested\n");
	CHECK_EQ(write_file(EXT2_DIR "/written.txt", WRITTEN), 0);
	CHECK_EQ(umount2(EXT2_DIR, 0), 0);
	CHECK(image_has(WRITTEN));

	/* read-only: the file written before is there, nothing new can be */
	CHECK_EQ(mount(l.device, EXT2_DIR, "ext2", MS_RDONLY, 0), 0);
	CHECK(file_has("/proc/mounts", " " EXT2_DIR " ext2 ro"));
	CHECK_EQ(statfs(EXT2_DIR, &fs), 0);
	CHECK_EQ(fs.f_flags & ST_RDONLY_, ST_RDONLY_);
	CHECK_EQ(read_file(EXT2_DIR "/written.txt", buf, sizeof buf), h_len(WRITTEN));
	CHECK_STR(buf, WRITTEN);
	fd = openat(AT_FDCWD, EXT2_DIR "/new.txt", O_WRONLY | O_CREAT, 0644);
	CHECK_EQ(fd, -1);
	CHECK_ERRNO(EROFS);
	CHECK_EQ(umount(EXT2_DIR), 0);
	loop_detach(&l);
	rmdir(EXT2_DIR);
	unlink(EXT2_IMAGE);
}

int main(void)
{
	TEST_REAL_KERNEL_ONLY();
	tmpfs_options_and_busy_unmount();
	mount_errors();
	ext2_on_loop_device();
	return test_end();
}
