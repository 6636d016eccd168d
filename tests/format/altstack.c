/* A handler on an alternate signal stack of SIGSTKSZ bytes that prints,
 * short texts and one longer than the stack buffer, stays on that stack:
 * a pattern in the memory below it stays intact, and a guard page below
 * that would end the test with SIGSEGV.  The depth it reached is in the
 * log. */
#include "harness.h"
#include <signal.h>
#include <stdio.h>
#include <string.h>

#define BELOW 32768 /* pattern under the stack, above the guard page */

static unsigned char *area; /* guard page, pattern, stack */
static FILE *sink;
static int printed, on_alternate;

static void on_signal(int sig)
{
	static char long_text[3000];
	stack_t now;
	(void)sig;
	memset(long_text, 'x', sizeof long_text - 1);
	sigaltstack(0, &now);
	on_alternate = (now.ss_flags & SS_ONSTACK) != 0;
	printed = fprintf(sink, "%s %d %08x %-20s|%5c\n", "short", -12345, 0xbeef, "padded", 'c') > 0;
	printed += printf("%.*s %llu\n", 900, long_text, 18446744073709551615ull) == 922;
	printed += fprintf(sink, "%s%d\n", long_text, 7) == (int)sizeof long_text + 1;
	printed += dprintf(fileno(sink), "%s %x\n", "dprintf", 255) == 11;
}

int main(void)
{
	size_t page = 4096, total = page + BELOW + SIGSTKSZ, i, used;
	struct sigaction sa;
	stack_t st;

	area = mmap(0, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	CHECK(area != MAP_FAILED);
	CHECK_EQ(mprotect(area, page, PROT_NONE), 0);
	for (i = page; i < total; i++)
		area[i] = (unsigned char)(0xA5 ^ i);
	sink = fopen("/dev/null", "w");
	CHECK(sink != 0);
	if (!freopen("/dev/null", "w", stdout))
		return test_skip("no /dev/null for standard output");

	st.ss_sp = area + page + BELOW;
	st.ss_size = SIGSTKSZ;
	st.ss_flags = 0;
	CHECK_EQ(sigaltstack(&st, 0), 0);
	memset(&sa, 0, sizeof sa);
	sa.sa_handler = on_signal;
	sa.sa_flags = SA_ONSTACK;
	CHECK_EQ(sigaction(SIGUSR1, &sa, 0), 0);
	CHECK_EQ(raise(SIGUSR1), 0);

	CHECK(on_alternate);
	CHECK_EQ(printed, 4);
	for (i = page; i < page + BELOW; i++)
		if (area[i] != (unsigned char)(0xA5 ^ i))
			break;
	CHECK_EQ(i, page + BELOW); /* nothing below the stack was touched */
	for (i = page + BELOW; i < total; i++)
		if (area[i] != (unsigned char)(0xA5 ^ i))
			break;
	used = total - i;
	h_put("stack used by the handler, the kernel's frame included: ");
	h_put_dec((long long)used);
	h_put(" of SIGSTKSZ ");
	h_put_dec(SIGSTKSZ);
	h_put("\n");
	CHECK(used <= SIGSTKSZ);
	return test_end();
}
