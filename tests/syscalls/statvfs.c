/* statvfs and fstatvfs carry statfs's figures of the same file system
 * into the standard's record; the kernel's "flags are valid" bit is not a
 * mount flag; a read-only mount (/proc/sys, when there is one) says so. */
#include "harness.h"
#include <errno.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>

int main(void)
{
	struct statfs fs;
	struct statvfs vfs;

	CHECK_EQ(statfs("/", &fs), 0);
	CHECK_EQ(statvfs("/", &vfs), 0);
	CHECK_EQ(vfs.f_bsize, fs.f_bsize);
	CHECK_EQ(vfs.f_frsize, fs.f_frsize ? fs.f_frsize : fs.f_bsize);
	CHECK_EQ(vfs.f_blocks, fs.f_blocks);
	CHECK_EQ(vfs.f_files, fs.f_files);
	CHECK_EQ(vfs.f_namemax, fs.f_namelen);
	CHECK_EQ(vfs.f_fsid, (unsigned long)fs.f_fsid.__val[0]);
	/* free counts move with other writers: only their order is fixed */
	CHECK(vfs.f_bavail <= vfs.f_blocks && vfs.f_bfree <= vfs.f_blocks);
	CHECK(vfs.f_favail == vfs.f_ffree && vfs.f_ffree <= vfs.f_files);
	CHECK_EQ(vfs.f_flag & 0x20, 0);
	CHECK_EQ(vfs.f_flag, fs.f_flags & ~0x20U);

	CHECK_EQ(fstatvfs(0, &vfs), 0);
	CHECK_EQ(fstatfs(0, &fs), 0);
	CHECK_EQ(vfs.f_blocks, fs.f_blocks);
	if (statvfs("/proc/sys", &vfs) == 0 && statfs("/proc/sys", &fs) == 0 && (fs.f_flags & 1))
		CHECK(vfs.f_flag & ST_RDONLY);

	CHECK_FAILS(statvfs("/nonexistent-tinyrt", &vfs), ENOENT);
	CHECK_FAILS(fstatvfs(-1, &vfs), EBADF);
	return test_end();
}
