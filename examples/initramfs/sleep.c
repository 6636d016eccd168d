/* sleep SECONDS: wait that long; SECONDS may have a decimal fraction. */
#include <time.h>

#include "tool.h"

int main(int argc, char **argv)
{
	struct timespec t = { 0, 0 };
	const char *p;
	long scale = 100000000;
	tool_start(argv, "sleep");
	if (argc != 2)
		usage("SECONDS");
	p = argv[1];
	if (*p < '0' || *p > '9')
		usage("SECONDS");
	for (; *p >= '0' && *p <= '9'; p++) {
		/* 214748363 may still take one more digit, reaching at most 2147483639, which stays within
		   0x7fffffff. */
		if (t.tv_sec > (0x7fffffffL - 9) / 10)
			usage("SECONDS");
		t.tv_sec = t.tv_sec * 10 + (*p - '0');
	}
	/* ".25" adds 200000000, then 50000000; past nine digits scale is 0 and nothing more is added. */
	if (*p == '.')
		for (p++; *p >= '0' && *p <= '9'; p++, scale /= 10)
			t.tv_nsec += (*p - '0') * scale;
	if (*p != '\0')
		usage("SECONDS");
	/* An interrupted call leaves the unslept time in t, so the next one waits only for the rest. */
	while (nanosleep(&t, &t) != 0)
		if (errno != EINTR)
			die("nanosleep");
	return 0;
}
