/* getcwd with a null buffer allocates one: of the size asked for, or, for
 * size 0, as large as the path needs.  A failure (a size too small, a
 * folder removed, no memory) returns null with its error and leaves no
 * block behind. */
#include "harness.h"
#include "memory/heap_walk.h"
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

static char dir[64];

static long blocks_in_use(void)
{
	CHECK(heap_sound(0, -1));
	return heap_blocks_in_use;
}

static void no_memory(void)
{
	static void *blocks[1 << 16];
	size_t n = 0;
	reserve_address_space();
	while (n < sizeof blocks / sizeof *blocks && (blocks[n] = malloc(16)) != 0)
		n++;
	errno = 0;
	CHECK(getcwd(0, 0) == 0);
	CHECK_ERRNO(ENOMEM);
	errno = 0;
	CHECK(getcwd(0, 100) == 0);
	CHECK_ERRNO(ENOMEM);
}

int main(void)
{
	char *p;
	size_t n;
	long blocks;

	test_path(dir, "/tmp/tinyrt-getcwd-");
	CHECK_EQ(mkdir(dir, 0700), 0);
	CHECK_EQ(chdir(dir), 0);
	n = strlen(dir);
	blocks = blocks_in_use();

	/* size 0: as large as needed, not the page the kernel may fill */
	p = getcwd(0, 0);
	CHECK_STR(p, dir);
	if (p) {
		CHECK_EQ(blocks_in_use(), blocks + 1);
		CHECK(heap_block_of(p)->length < 128);
		free(p);
	}
	/* a size: that many bytes, enough when the path and its NUL fit */
	p = getcwd(0, n + 1);
	CHECK_STR(p, dir);
	if (p) {
		CHECK(heap_block_of(p)->length >= 16 + n + 1);
		free(p);
	}
	p = getcwd(0, 4096);
	CHECK_STR(p, dir);
	if (p)
		CHECK(heap_block_of(p)->length >= 16 + 4096);
	free(p);
	CHECK_EQ(blocks_in_use(), blocks);

	/* too small: ERANGE, as with a buffer of the caller's */
	errno = 0;
	CHECK(getcwd(0, n) == 0);
	CHECK_ERRNO(ERANGE);
	errno = 0;
	CHECK(getcwd(0, 1) == 0);
	CHECK_ERRNO(ERANGE);
	CHECK_EQ(blocks_in_use(), blocks);

	CHECK_EQ(EXITED_WITH(run_child(no_memory), 0), 1);

	/* the folder removed under it: the kernel's ENOENT */
	CHECK_EQ(rmdir(dir), 0);
	errno = 0;
	CHECK(getcwd(0, 0) == 0);
	CHECK_ERRNO(ENOENT);
	CHECK_EQ(blocks_in_use(), blocks);
	CHECK_EQ(chdir("/"), 0);
	return test_end();
}
