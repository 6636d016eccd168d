/* What stdio.h offers over the descriptor itself: fileno and fdopen as
 * the handle rule, fclose as close, fflush with nothing to flush, getc,
 * getchar and putc as the byte routines, and positions through lseek
 * (ftell reports an offset a long cannot hold instead of cutting it). */
#include "harness.h"
#include <errno.h>
#include <stdio.h>

int main(void)
{
	char path[64];
	int p[2], saved;
	FILE *f;

	test_path(path, "/tmp/tinyrt-stdio-");

	CHECK_EQ(fileno(stdin), 0);
	CHECK_EQ(fileno(stdout), 1);
	CHECK_EQ(fileno(stderr), 2);
	CHECK(fdopen(-1, "r") == 0);
	CHECK_EQ(dup2(2, 5), 5);
	CHECK_EQ((unsigned long)fdopen(5, "w"), 6);
	close(5);
	/* A descriptor that is not open gives no stream. */
	errno = 0;
	CHECK(fdopen(5, "w") == 0);
	CHECK_ERRNO(EBADF);
	errno = 0;
	CHECK(fdopen(5, "r") == 0);
	CHECK_ERRNO(EBADF);

	f = fopen(path, "w+");
	CHECK(f != 0);
	CHECK_EQ(fflush(f), 0);
	CHECK_EQ(putc('a', f), 'a');
	CHECK_EQ(fputs("bcdef", f), 5);
	CHECK_EQ(ftell(f), 6);
	CHECK_EQ(ftello(f), 6);
	CHECK_EQ(fseek(f, 2, SEEK_SET), 0);
	CHECK_EQ(getc(f), 'c');
	CHECK_EQ(fseek(f, -1, SEEK_END), 0);
	CHECK_EQ(getc(f), 'f');
	CHECK_EQ(getc(f), EOF);
	rewind(f);
	CHECK_EQ(getc(f), 'a');
	CHECK_FAILS(fseek(f, -10, SEEK_SET), EINVAL);

	/* Past what a long holds: ftello has it, ftell says so. */
	CHECK_EQ(fseeko(f, 0x100000000ll + 5, SEEK_SET), 0);
	CHECK_EQ(ftello(f), 0x100000000ll + 5);
	errno = 0;
	CHECK_FAILS(ftell(f), EOVERFLOW);

	saved = fileno(f);
	CHECK_EQ(fclose(f), 0);
	CHECK_EQ(fcntl(saved, F_GETFD), -1);
	CHECK_EQ(fclose(f), EOF);
	unlink(path);

	/* getchar reads descriptor 0. */
	pipe(p);
	write(p[1], "z", 1);
	close(p[1]);
	saved = dup(0);
	dup2(p[0], 0);
	CHECK_EQ(getchar(), 'z');
	CHECK_EQ(getchar(), EOF);
	dup2(saved, 0);
	close(saved);
	close(p[0]);
	return test_end();
}
