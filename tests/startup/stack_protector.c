/* Stack protection as a hardened build asks for it (-fstack-protector-strong,
 * the flag this test is built with): the guard comes filled, with its first
 * byte zero; a protected function that stays in its buffer returns; one that
 * overruns it ends the process by SIGABRT, with one line on standard error,
 * even when the program catches SIGABRT. */
#include "harness.h"
#include <signal.h>
#include <string.h>
#include <tinyrt.h>
#include <unistd.h>

static int err_pipe[2];

/* A buffer on the stack, filled by a copy the compiler cannot measure. */
static __attribute__((noinline)) size_t copy_into_local(const char *volatile *text)
{
	char buf[8];
	strcpy(buf, *text);
	return strlen(buf);
}

static void caught(int sig)
{
	(void)sig;
	_exit(3);
}

static void overrun(void)
{
	static const char *volatile text = "0123456789abcdefghijklmnopqrstuvwxyz0123456789";
	signal(SIGABRT, caught);
	dup2(err_pipe[1], 2);
	copy_into_local(&text);
	_exit(0);
}

int main(void)
{
	static const char *volatile fits = "1234567";
	static const char line[] = "tinyrt: stack overrun detected; ending the process\n";
	char got[128];
	ssize_t n;
	int st;

	CHECK_EQ(*(unsigned char *)&__stack_chk_guard, 0);
	CHECK(__stack_chk_guard != 0);
	CHECK_EQ(copy_into_local(&fits), 7);

	pipe(err_pipe);
	st = run_child(overrun);
	CHECK(KILLED_BY(st, SIGABRT));
	close(err_pipe[1]);
	n = read(err_pipe[0], got, sizeof got);
	/* qemu-user reports the uncaught signal on the same descriptor. */
	if (under_qemu_user() && n > (ssize_t)sizeof line - 1)
		CHECK_MEM(got + sizeof line - 1, "qemu: ", 6);
	else
		CHECK_EQ(n, sizeof line - 1);
	if (n >= (ssize_t)sizeof line - 1)
		CHECK_MEM(got, line, sizeof line - 1);
	return test_end();
}
