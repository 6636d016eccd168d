/* asprintf and vasprintf: the text in a heap block of exactly its length
 * plus the terminator, the length as the result; when no block can be
 * had, -1 with the result cell null.  A text longer than an int can count
 * is refused the same way, with EOVERFLOW, before anything is allocated. */
#include "harness.h"
#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#pragma GCC diagnostic ignored "-Wformat-overflow"
#pragma GCC diagnostic ignored "-Wformat-zero-length"

static int via_vasprintf(char **result, const char *format, ...)
{
	va_list args;
	int n;
	va_start(args, format);
	n = vasprintf(result, format, args);
	va_end(args);
	return n;
}

int main(void)
{
	static char big[40001];
	char *p = (char *)1;
	size_t i;

	/* First, before the heap has any memory of its own to give. */
	reserve_address_space();
	errno = 0;
	CHECK_EQ(asprintf(&p, "%d-%s", 7, "x"), -1);
	CHECK(p == 0);
	CHECK_ERRNO(ENOMEM);
	release_address_space();

	p = 0;
	CHECK_EQ(asprintf(&p, "%d-%s", 7, "x"), 3);
	CHECK_MEM(p, "7-x", 4);
	free(p);

	/* The argument list is gone through twice, once to measure. */
	p = 0;
	CHECK_EQ(via_vasprintf(&p, "%s|%lld|%c|%*d|%s", "ab", -1234567890123ll, 'z', -4, 5, (char *)0), 31);
	CHECK_MEM(p, "ab|-1234567890123|z|5   |(null)", 32);
	free(p);

	CHECK_EQ(asprintf(&p, ""), 0);
	CHECK_MEM(p, "", 1);
	free(p);

	for (i = 0; i < 40000; i++)
		big[i] = (char)('a' + i % 26);
	CHECK_EQ(asprintf(&p, "<%s>", big), 40002);
	CHECK_EQ(p[0], '<');
	CHECK_MEM(p + 1, big, 40000);
	CHECK_MEM(p + 40001, ">", 2);
	free(p);

	/* Longer than an int can count: refused, and nothing allocated. */
	p = (char *)1;
	trace_mark("overflow");
	errno = 0;
	CHECK_FAILS(asprintf(&p, "%*d%*d", INT_MAX, 1, INT_MAX, 1), EOVERFLOW);
	trace_mark("overflow-end");
	CHECK(p == 0);
	if (trace_available())
		CHECK_TRACE(trace_between("overflow", "overflow-end"), "mmap", 0);
	/* 2 * INT_MAX + 1 bytes: one more for the terminator would be 0. */
	p = (char *)1;
	errno = 0;
	CHECK_FAILS(asprintf(&p, "%*d%*d%c", INT_MAX, 1, INT_MAX, 1, 'x'), EOVERFLOW);
	CHECK(p == 0);
	/* 3 * INT_MAX wraps to 2147483645, which would ask for 2 GiB. */
	p = (char *)1;
	errno = 0;
	trace_mark("wrapped");
	CHECK_FAILS(asprintf(&p, "%*d%*d%*d", INT_MAX, 1, INT_MAX, 1, INT_MAX, 1), EOVERFLOW);
	trace_mark("wrapped-end");
	CHECK(p == 0);
	if (trace_available())
		CHECK_TRACE(trace_between("wrapped", "wrapped-end"), "mmap", 0);
	return test_end();
}
