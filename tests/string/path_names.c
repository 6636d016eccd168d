/* basename and dirname over the cases POSIX lists and their neighbours:
 * repeated and trailing slashes, a path of slashes only, a bare name, the
 * null and the empty path.  Each runs on a writable copy that ends at a
 * PROT_NONE page. */
#include "harness.h"
#include <libgen.h>

int main(void)
{
	static const struct {
		const char *path, *base, *dir;
	} cases[] = {
		{"/usr/lib", "lib", "/usr"},
		{"/usr/", "usr", "/"},
		{"usr", "usr", "."},
		{"usr/", "usr", "."},
		{"/", "/", "/"},
		{"//", "/", "/"},
		{"///", "/", "/"},
		{".", ".", "."},
		{"..", "..", "."},
		{"", ".", "."},
		{"a/b", "b", "a"},
		{"a//b//", "b", "a"},
		{"//usr//lib//", "lib", "//usr"},
		{"/usr", "usr", "/"},
		{"../x", "x", ".."},
	};
	size_t i;
	for (i = 0; i < sizeof cases / sizeof *cases; i++) {
		test_case(cases[i].path);
		CHECK_STR(basename(guard_string(cases[i].path)), cases[i].base);
		CHECK_STR(dirname(guard_string(cases[i].path)), cases[i].dir);
	}
	test_case(0);
	CHECK_STR(basename(0), ".");
	CHECK_STR(dirname(0), ".");

	/* A path with nothing to cut is not written to: a read-only one works. */
	{
		char *ro = guard_string("/usr/lib");
		mprotect((void *)((unsigned long)ro & ~4095UL), 4096, PROT_READ);
		CHECK_STR(basename(ro), "lib");
	}
	return test_end();
}
