/* init_module and delete_module with the test module the runner loaded:
 * a second load is refused, an open descriptor keeps the module in, and
 * once it is closed the module goes, with its device, and comes back.
 * The module is loaded again at the end, for the tests after this one. */
#include "system.h"
#include <tinyrt.h>
#include <sys/stat.h>
#include "../../tools/systest/faulty.h"

#define MODULE_FILE "/lib/modules/" FAULTY_MODULE_NAME ".ko"

static int listed(void)
{
	return file_has("/proc/modules", FAULTY_MODULE_NAME " ");
}

int main(void)
{
	struct stat st;
	void *image;
	unsigned long size;
	int fd;

	TEST_REAL_KERNEL_ONLY();
	fd = openat(AT_FDCWD, MODULE_FILE, O_RDONLY, 0);
	CHECK(fd >= 0);
	CHECK_EQ(fstat(fd, &st), 0);
	size = (unsigned long)st.st_size;
	image = mmap2(0, size, PROT_READ, MAP_PRIVATE, fd, 0);
	CHECK(image != MAP_FAILED);
	close(fd);
	if (image == MAP_FAILED)
		return test_end();

	CHECK(listed());
	CHECK_FAILS(init_module(image, size, ""), EEXIST);

	fd = openat(AT_FDCWD, FAULTY_DEVICE, O_RDWR, 0);
	CHECK(fd >= 0);
	CHECK_FAILS(delete_module(FAULTY_MODULE_NAME, O_NONBLOCK), EWOULDBLOCK);
	close(fd);

	CHECK_EQ(delete_module(FAULTY_MODULE_NAME, O_NONBLOCK), 0);
	CHECK(!listed());
	CHECK_FAILS(access(FAULTY_DEVICE, F_OK), ENOENT);
	CHECK_FAILS(delete_module(FAULTY_MODULE_NAME, O_NONBLOCK), ENOENT);

	/* what is not a whole module image is refused */
	CHECK_FAILS(init_module(image, 64, ""), ENOEXEC);
	CHECK_FAILS(init_module((void *)-1, size, ""), EFAULT);
	CHECK(!listed());

	CHECK_EQ(init_module(image, size, ""), 0);
	CHECK(listed());
	CHECK_EQ(access(FAULTY_DEVICE, R_OK | W_OK), 0);
	munmap(image, size);
	return test_end();
}
