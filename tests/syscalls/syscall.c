/* syscall(): a call by its number reaches that kernel call with the
 * arguments in order (six of them for mmap2, whose last one, the offset,
 * must arrive as 0), and fails the way every entry point fails. */
#include "harness.h"
#include <errno.h>
#include <sys/syscall.h>

int main(void)
{
	long p;

	CHECK_EQ(syscall(SYS_getpid), getpid());
	CHECK_EQ(syscall(SYS_getppid), getppid());

	p = syscall(SYS_mmap2, 0L, 8192L, (long)(PROT_READ | PROT_WRITE),
		    (long)(MAP_PRIVATE | MAP_ANONYMOUS), -1L, 0L);
	CHECK(p != -1 && (p & 4095) == 0);
	if (p != -1) {
		((volatile char *)p)[8191] = 1;
		CHECK_EQ(syscall(SYS_munmap, p, 8192L), 0);
	}
	/* a file offset of one page: the sixth argument counts */
	{
		int fd = open("/proc/self/exe", O_RDONLY, 0);
		CHECK(fd >= 0);
		p = syscall(SYS_mmap2, 0L, 4096L, (long)PROT_READ, (long)MAP_PRIVATE, (long)fd, 1L);
		CHECK(p != -1);
		if (p != -1) {
			char page[16];
			CHECK_EQ(pread(fd, page, sizeof page, 4096), sizeof page);
			CHECK_MEM((char *)p, page, sizeof page);
		}
		close(fd);
	}

	errno = 0;
	CHECK_FAILS(syscall(SYS_close, -1L), EBADF);
	errno = 0;
	CHECK_FAILS(syscall(99999), ENOSYS);

	if (trace_available()) {
		trace_mark("sc");
		syscall(SYS_dup2, 0L, 99L);
		trace_mark("sc-end");
		CHECK_TRACE(trace_between("sc", "sc-end"), "dup2(0,99)", 1);
		close(99);
	}
	return test_end();
}
