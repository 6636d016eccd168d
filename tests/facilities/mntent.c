/* Mount tables: a fixture in the format of /etc/fstab with comments,
 * blank lines, escapes, missing numbers, a last line without a newline
 * and a line longer than the caller's buffer; hasmntopt's whole-word
 * rule; addmntent writing what getmntent reads back; and the running
 * system's /proc/mounts, read only.  An entry longer than addmntent's
 * own buffer goes through the heap: written whole, or, with the heap
 * exhausted, not at all (1, ENOMEM), while a short one still goes. */
#include "harness.h"
#include <mntent.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>

static const char table[] =
	"# device mount-point type options\n"
	"\n"
	"/dev/sda1  /      ext4  rw,relatime,errors=remount-ro 0 1\n"
	"   \t# indented comment\n"
	"proc /proc proc defaults\n"
	"/dev/sdb1 /mnt/my\\040disk vfat ro,uid=1000,noauto 0 2\n"
	"tmpfs\t/tmp\ttmpfs\tnosuid,nodev\t0\t0\n"
	"LABEL=x /very/long/path/that/does/not/fit/in/a/small/buffer ext2 rw 1 2\n"
	"/swap none swap sw 0 0";

static void write_file(const char *path, const char *text)
{
	int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
	write(fd, text, h_len(text));
	close(fd);
}

static void test_fixture(const char *path)
{
	FILE *f = setmntent(path, "r");
	struct mntent *m, e;
	char small[40];

	CHECK(f != 0);
	m = getmntent(f);
	CHECK(m != 0);
	if (!m)
		return;
	CHECK_STR(m->mnt_fsname, "/dev/sda1");
	CHECK_STR(m->mnt_dir, "/");
	CHECK_STR(m->mnt_type, "ext4");
	CHECK_STR(m->mnt_opts, "rw,relatime,errors=remount-ro");
	CHECK_EQ(m->mnt_freq, 0);
	CHECK_EQ(m->mnt_passno, 1);
	CHECK_STR(hasmntopt(m, "errors"), "errors=remount-ro");
	CHECK_STR(hasmntopt(m, "rw"), "rw,relatime,errors=remount-ro");
	CHECK(hasmntopt(m, "relatime") != 0);
	CHECK(hasmntopt(m, "ro") == 0);   /* not a part of "errors=remount-ro" */
	CHECK(hasmntopt(m, "rel") == 0);  /* only whole words */

	m = getmntent(f);
	CHECK_STR(m->mnt_dir, "/proc");
	CHECK_STR(m->mnt_opts, "defaults");
	CHECK_EQ(m->mnt_freq + m->mnt_passno, 0); /* missing numbers are 0 */

	m = getmntent(f);
	CHECK_STR(m->mnt_dir, "/mnt/my disk");
	CHECK(hasmntopt(m, MNTOPT_RO) == m->mnt_opts);
	CHECK(hasmntopt(m, MNTOPT_NOAUTO) != 0);
	CHECK_EQ(m->mnt_passno, 2);

	m = getmntent_r(f, &e, small, sizeof small);
	CHECK(m == &e);
	CHECK_STR(e.mnt_fsname, "tmpfs");
	CHECK_STR(e.mnt_opts, "nosuid,nodev");
	CHECK(e.mnt_fsname >= small && e.mnt_fsname < small + sizeof small);

	/* cut to the buffer; the rest of the line is dropped, not read as the
	 * next entry */
	m = getmntent_r(f, &e, small, sizeof small);
	CHECK_STR(e.mnt_fsname, "LABEL=x");
	CHECK_EQ(h_len(e.mnt_dir), sizeof small - 1 - 8);
	CHECK_STR(e.mnt_type, "");

	m = getmntent(f);
	CHECK(m != 0); /* the last line has no newline */
	if (m) {
		CHECK_STR(m->mnt_type, MNTTYPE_SWAP);
		CHECK_STR(m->mnt_opts, "sw");
	}
	CHECK(getmntent(f) == 0);
	CHECK_EQ(endmntent(f), 1);
}

static void test_add(const char *path)
{
	struct mntent out = {"my dev", "/a\tb\\c", "ext4", "rw,noatime", 1, 2}, *m;
	FILE *f = setmntent(path, "w");
	CHECK_EQ(addmntent(f, &out), 0);
	endmntent(f);
	{
		char text[128];
		int fd = open(path, O_RDONLY, 0), n = (int)read(fd, text, sizeof text);
		close(fd);
		CHECK_MEM(text, "my\\040dev /a\\011b\\134c ext4 rw,noatime 1 2\n", n);
	}
	f = setmntent(path, "r");
	m = getmntent(f);
	CHECK(m != 0);
	if (m) {
		CHECK_STR(m->mnt_fsname, "my dev");
		CHECK_STR(m->mnt_dir, "/a\tb\\c");
		CHECK_EQ(m->mnt_freq * 10 + m->mnt_passno, 12);
	}
	endmntent(f);
	CHECK_EQ(addmntent((FILE *)(99 + 1), &out), 1);
}

static void test_add_long(const char *path)
{
	static char dir[1200], text[4096];
	struct mntent out = {"/dev/x", dir, "ext4", "rw", 0, 0}, *m;
	FILE *f;
	int fd, n, i;

	for (i = 0; i < 300; i++)
		h_copy(dir + 3 * i, "/ d", 3); /* 300 blanks, each written as 4 bytes */
	f = setmntent(path, "w");
	CHECK_EQ(addmntent(f, &out), 0);
	endmntent(f);
	f = setmntent(path, "r");
	m = getmntent(f);
	CHECK(m != 0);
	if (m) {
		CHECK_STR(m->mnt_dir, dir);
		CHECK_STR(m->mnt_type, "ext4");
	}
	CHECK(getmntent(f) == 0);
	endmntent(f);

	f = setmntent(path, "w");
	reserve_address_space();
	while (malloc(1))
		;
	errno = 0;
	CHECK_EQ(addmntent(f, &out), 1);
	CHECK_ERRNO(ENOMEM);
	out.mnt_dir = "/short";
	CHECK_EQ(addmntent(f, &out), 0);
	endmntent(f);
	release_address_space();
	fd = open(path, O_RDONLY, 0);
	n = (int)read(fd, text, sizeof text);
	close(fd);
	CHECK_MEM(text, "/dev/x /short ext4 rw 0 0\n", n);
}

static void test_proc_mounts(void)
{
	FILE *f = setmntent("/proc/mounts", "r");
	struct mntent *m;
	int entries = 0, proc = 0;
	if (!f)
		return;
	while ((m = getmntent(f))) {
		entries++;
		CHECK(*m->mnt_fsname && *m->mnt_dir == '/' && *m->mnt_type && *m->mnt_opts);
		CHECK(hasmntopt(m, "rw") || hasmntopt(m, "ro"));
		if (strcmp(m->mnt_dir, "/proc") == 0 && strcmp(m->mnt_type, "proc") == 0)
			proc = 1;
	}
	CHECK(entries > 0 && proc);
	endmntent(f);
}

int main(void)
{
	char path[64];
	test_path(path, "/tmp/tinyrt-mntent-");
	write_file(path, table);
	test_fixture(path);
	test_add(path);
	test_add_long(path);
	unlink(path);
	test_proc_mounts();
	return test_end();
}
