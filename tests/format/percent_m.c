/* %m prints the text of errno as it was when the call began, as %s would
 * print it (width, precision, -), taking no argument; a text long enough
 * for the heap path prints the same; the call leaves errno as it was. */
#include "harness.h"
#include <stdio.h>
#include <string.h>

int main(void)
{
	static char big[3000];
	char buf[128];
	int p[2], n;
	memset(big, 'x', sizeof big - 1);

	errno = ENOENT;
	CHECK_EQ(snprintf(buf, sizeof buf, "<%m|%5d>", 7), (int)h_len("<No such file or directory|    7>"));
	CHECK_STR(buf, "<No such file or directory|    7>");
	CHECK_ERRNO(ENOENT);
	errno = EACCES;
	snprintf(buf, sizeof buf, "[%20m][%-20.6m][%.0m]");
	CHECK_STR(buf, "[   Permission denied][Permis              ][]");
	errno = 0;
	snprintf(buf, sizeof buf, "%m");
	CHECK_STR(buf, strerror(0));

	/* Through a stream and through the heap path: errno from the start. */
	CHECK_EQ(pipe(p), 0);
	errno = EPIPE;
	n = dprintf(p[1], "%s %m", big);
	CHECK_EQ(n, (int)sizeof big + (int)h_len(strerror(EPIPE)));
	CHECK_ERRNO(EPIPE);
	{
		static char got[4096];
		ssize_t k = 0, r;
		while (k < n && (r = read(p[0], got + k, sizeof got - (size_t)k)) > 0)
			k += r;
		CHECK_EQ(k, n);
		CHECK_MEM(got + sizeof big, strerror(EPIPE), h_len(strerror(EPIPE)));
	}
	close(p[0]);
	close(p[1]);
	return test_end();
}
