/* The error convention of the entry points: -1 and the kernel's number in
 * errno on failure; on success the kernel's result unchanged, whatever its
 * sign, and errno untouched. */
#include "harness.h"
#include <errno.h>
#include <sys/mman.h>

int main(void)
{
	void *p;
	char c;

	errno = 1234;
	CHECK_EQ(getpid() > 0, 1);
	CHECK_ERRNO(1234);

	CHECK_FAILS(close(999), EBADF);
	CHECK_EQ(EBADF, 9);

	errno = 0;
	CHECK_EQ(write(1, &c, 0), 0);
	CHECK_ERRNO(0);

	/* A successful address with the top bit set is an address, not -1.  The
	 * kernel takes the hint when the range is free. */
	errno = 77;
	p = mmap2((void *)0xa0000000, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	CHECK_EQ((unsigned long)p, 0xa0000000UL);
	CHECK_ERRNO(77);
	*(volatile char *)p = 1;
	CHECK_EQ(munmap(p, 4096), 0);

	/* A failure says why and nothing else changes. */
	CHECK_FAILS((long)mmap2(0, 0, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0), EINVAL);
	return test_end();
}
