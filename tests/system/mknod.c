/* mknod and mknodat make device nodes, FIFOs and plain files whose type
 * and device number the kernel keeps, as an initramfs does before devtmpfs
 * is there: the new nodes reach the same drivers as /dev's own. */
#include "system.h"
#include <sys/stat.h>
#include <sys/sysmacros.h>

#define DIR "/tmp/mknod"

static void device_nodes(void)
{
	static const struct {
		const char *name;
		mode_t type;
		unsigned major, minor;
	} nodes[] = {
		{DIR "/null", S_IFCHR, 1, 3},
		{DIR "/zero", S_IFCHR, 1, 5},
		{DIR "/loop7", S_IFBLK, 7, 7},
		{DIR "/wide-minor", S_IFCHR, 1, 0x12345}, /* minor bits above the low eight */
	};
	struct stat st;
	unsigned i;

	for (i = 0; i < sizeof nodes / sizeof nodes[0]; i++) {
		test_case(nodes[i].name);
		CHECK_EQ(mknod(nodes[i].name, nodes[i].type | 0620, makedev(nodes[i].major, nodes[i].minor)), 0);
		CHECK_EQ(stat(nodes[i].name, &st), 0);
		CHECK_EQ(st.st_mode & S_IFMT, nodes[i].type);
		CHECK_EQ(st.st_mode & 07777, 0620);
		CHECK_EQ(major(st.st_rdev), nodes[i].major);
		CHECK_EQ(minor(st.st_rdev), nodes[i].minor);
	}
	test_case(0);
	/* the nodes lead to the drivers */
	{
		char buf[4] = {1, 1, 1, 1};
		int fd = openat(AT_FDCWD, DIR "/zero", O_RDONLY, 0);
		CHECK_EQ(read(fd, buf, sizeof buf), 4);
		CHECK_MEM(buf, "\0\0\0\0", 4);
		close(fd);
		fd = openat(AT_FDCWD, DIR "/null", O_RDWR, 0);
		CHECK_EQ(write(fd, "gone", 4), 4);
		CHECK_EQ(read(fd, buf, sizeof buf), 0);
		close(fd);
	}
	CHECK_FAILS(mknod(DIR "/null", S_IFCHR | 0600, makedev(1, 3)), EEXIST);
}

static void fifo_and_file(void)
{
	struct stat st;
	char buf[8];
	int dir = openat(AT_FDCWD, DIR, O_RDONLY | O_DIRECTORY, 0), r, w;

	CHECK_EQ(mknodat(dir, "fifo", S_IFIFO | 0600, 0), 0);
	CHECK_EQ(fstatat(dir, "fifo", &st, 0), 0);
	CHECK(S_ISFIFO(st.st_mode));
	r = openat(dir, "fifo", O_RDONLY | O_NONBLOCK, 0);
	w = openat(dir, "fifo", O_WRONLY, 0);
	CHECK(r >= 0 && w >= 0);
	CHECK_EQ(write(w, "fifo", 4), 4);
	CHECK_EQ(read(r, buf, sizeof buf), 4);
	CHECK_MEM(buf, "fifo", 4);
	close(r);
	close(w);

	CHECK_EQ(mknodat(dir, "plain", S_IFREG | 0640, 0), 0);
	CHECK_EQ(fstatat(dir, "plain", &st, 0), 0);
	CHECK(S_ISREG(st.st_mode));
	CHECK_EQ(st.st_size, 0);
	CHECK_EQ(mknodat(dir, "socket-type", 0140000 | 0600, 0), 0);
	CHECK_EQ(fstatat(dir, "socket-type", &st, 0), 0);
	CHECK_EQ(st.st_mode & S_IFMT, 0140000);
	/* a directory is not made this way */
	CHECK_FAILS(mknodat(dir, "d", S_IFDIR | 0700, 0), EPERM);
	close(dir);
}

int main(void)
{
	TEST_REAL_KERNEL_ONLY();
	umask(0);
	CHECK_EQ(mkdir(DIR, 0755), 0);
	device_nodes();
	fifo_and_file();
	return test_end();
}
