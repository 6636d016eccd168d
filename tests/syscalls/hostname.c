/* gethostname and getdomainname at the boundary lengths of the real names:
 * one byte short of the name and its NUL is EINVAL with the buffer left
 * alone; exactly enough, or any length larger, copies the name and its
 * NUL and not a byte more (the buffers end where a PROT_NONE page
 * begins). */
#include "harness.h"
#include <errno.h>
#include <sys/utsname.h>

static void check_boundaries(const char *what, int (*get)(char *, size_t), const char *name)
{
	size_t n = h_len(name), i;
	char *short_buffer = (char *)guard_tail(n ? n : 1), *exact;
	int untouched = 1;

	test_case(what);
	for (i = 0; i < n; i++)
		short_buffer[i] = '#';
	errno = 0;
	CHECK_FAILS(get(short_buffer, n), EINVAL);
	for (i = 0; i < n; i++)
		untouched &= short_buffer[i] == '#';
	CHECK(untouched);

	errno = 0;
	CHECK_FAILS(get(short_buffer, 0), EINVAL);

	exact = (char *)guard_tail(n + 1);
	CHECK_EQ(get(exact, n + 1), 0);
	CHECK_STR(exact, name);
	exact[0] = '#';
	CHECK_EQ(get(exact, (size_t)-1), 0);
	CHECK_STR(exact, name);
	test_case(0);
}

int main(void)
{
	struct utsname u;
	CHECK_EQ(uname(&u), 0);
	check_boundaries("gethostname", gethostname, u.nodename);
	check_boundaries("getdomainname", getdomainname, u.domainname);
	return test_end();
}
