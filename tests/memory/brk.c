/* brk and sbrk: the break the kernel confirms, the 32-byte boundary sbrk
 * hands out from, and breaks the kernel will not set. */
#include "heap_walk.h"
#include <errno.h>
#include <stdint.h>
#include <unistd.h>

extern unsigned long program_break;
extern unsigned long kernel_brk(unsigned long end);

static unsigned long up32(unsigned long a)
{
	return (a + 31) & ~31UL;
}

int main(void)
{
	unsigned long start, base, b;
	const char *t;
	char *area;
	int i;

	/* Nothing has asked yet: the first sbrk learns the break from the
	 * kernel, then moves it to the next 32-byte boundary. */
	CHECK_EQ(program_break, 0);
	start = kernel_brk(0);
	heap_trace_begin();
	base = (unsigned long)sbrk(0);
	t = heap_trace_end();
	CHECK_EQ(base, up32(start));
	CHECK_CALLS(t, "brk(NULL)", 1);
	CHECK_CALLS(t, "brk(", 2);
	CHECK_EQ(kernel_brk(0), base);
	CHECK_EQ(program_break, base);

	/* A break 8 past a boundary: sbrk(0) moves it to the next one. */
	CHECK_EQ(brk((void *)(base + 8)), 0);
	CHECK_EQ(program_break, base + 8);
	CHECK_EQ(kernel_brk(0), base + 8);
	heap_trace_begin();
	CHECK_EQ((unsigned long)sbrk(0), base + 32);
	t = heap_trace_end();
	CHECK_CALLS(t, "brk(", 1);
	CHECK_EQ(kernel_brk(0), base + 32);
	CHECK_EQ(program_break, base + 32);

	/* Growing hands out memory that can be written; shrinking gives it
	 * back and returns where the area began. */
	area = sbrk(8192);
	CHECK_EQ((unsigned long)area, base + 32);
	CHECK_EQ(kernel_brk(0), base + 32 + 8192);
	for (i = 0; i < 8192; i += 512)
		area[i] = 1;
	area[8191] = 2;
	CHECK_EQ((unsigned long)sbrk(-8192), base + 32 + 8192);
	CHECK_EQ(kernel_brk(0), base + 32);
	CHECK_EQ(program_break, base + 32);
	b = base + 32;

	/* Breaks the kernel will not set: below the start of the data, or
	 * over other mappings.  It answers with the break it kept. */
	{
		static const unsigned long refused[] = {0x1000, 0xf0000000};
		unsigned k;
		for (k = 0; k < 2; k++) {
			errno = 0;
			CHECK_FAILS(brk((void *)refused[k]), ENOMEM);
			CHECK_EQ(program_break, b);
			CHECK_EQ(kernel_brk(0), b);
		}
	}

	/* sbrk that the kernel refuses, growing or shrinking, fails and moves
	 * nothing; an increment that would carry the end past either end of
	 * the address space fails before any call. */
	{
		static const struct {
			intptr_t increment;
			int calls;
		} refused[] = {
			{0x7fffffff, 1},
			{-0x08000000, 1}, /* under the start of the data */
			{INTPTR_MIN, 0},
		};
		unsigned k;
		for (k = 0; k < sizeof refused / sizeof refused[0]; k++) {
			heap_trace_begin();
			errno = 0;
			CHECK_EQ((long)sbrk(refused[k].increment), -1);
			t = heap_trace_end();
			CHECK_ERRNO(ENOMEM);
			CHECK_CALLS(t, "brk(", refused[k].calls);
			CHECK_EQ(program_break, b);
			CHECK_EQ(kernel_brk(0), b);
		}
	}
	return test_end();
}
