/* Helpers for the per-call benchmark programs.  A row's program is built
 * against tinyrt and against GNU libc from the same source, so these use
 * no library function at all. */
#ifndef BENCH_H
#define BENCH_H

/* The iteration count N from argv[1] (decimal); 0 without one. */
static unsigned long bench_count(int argc, char **argv)
{
	unsigned long n = 0;
	const char *p = argc > 1 ? argv[1] : "";
	while (*p >= '0' && *p <= '9')
		n = n * 10 + (unsigned long)(*p++ - '0');
	return n;
}

/* Make the compiler believe a value is used, so that the call producing it
 * stays in the loop. */
#define bench_keep(value) __asm__ volatile("" : : "r"(value) : "memory")

/* Make the compiler believe memory changed, so that a call on constant
 * arguments is not hoisted out of the loop. */
#define bench_clobber() __asm__ volatile("" : : : "memory")

#endif
