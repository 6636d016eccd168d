/* sethostname and setdomainname, read back through uname: the length
 * given is what counts (no terminator needed), 64 bytes is the most, and
 * the names are put back afterwards. */
#include "system.h"
#include <sys/utsname.h>

struct name_call {
	const char *what;
	int (*set)(const char *, size_t);
	size_t offset; /* of the field uname fills */
};

static const struct name_call calls[] = {
	{"sethostname", sethostname, offsetof(struct utsname, nodename)},
	{"setdomainname", setdomainname, offsetof(struct utsname, domainname)},
};

static const char *field(const struct utsname *u, const struct name_call *c)
{
	return (const char *)u + c->offset;
}

int main(void)
{
	static const char long_name[] = "a-name-of-exactly-sixty-four-bytes-for-the-kernel-s-own-limit-64"
					"-and-one-more";
	struct utsname before, now;
	unsigned i;

	TEST_REAL_KERNEL_ONLY();
	CHECK_EQ(uname(&before), 0);
	for (i = 0; i < sizeof calls / sizeof calls[0]; i++) {
		const struct name_call *c = &calls[i];
		test_case(c->what);
		CHECK_EQ(c->set("tinyrt-test.example", 19), 0);
		CHECK_EQ(uname(&now), 0);
		CHECK_STR(field(&now, c), "tinyrt-test.example");
		/* only the bytes counted: "abc" of "abcdef" */
		CHECK_EQ(c->set("abcdef", 3), 0);
		CHECK_EQ(uname(&now), 0);
		CHECK_STR(field(&now, c), "abc");
		CHECK_EQ(c->set(long_name, 64), 0);
		CHECK_EQ(uname(&now), 0);
		CHECK_MEM(field(&now, c), long_name, 65 - 1);
		CHECK_EQ(field(&now, c)[64], 0);
		CHECK_FAILS(c->set(long_name, 65), EINVAL);
		CHECK_FAILS(c->set((const char *)-1, 5), EFAULT);
		CHECK_EQ(c->set(field(&before, c), h_len(field(&before, c))), 0);
		CHECK_EQ(uname(&now), 0);
		CHECK_STR(field(&now, c), field(&before, c));
	}
	test_case(0);
	CHECK_STR(now.sysname, "Linux");
	return test_end();
}
