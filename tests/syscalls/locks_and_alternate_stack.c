/* Memory locks and the alternate signal stack: mlock and munlock of a
 * page, mlockall's flags refused and (in the VM, where locking a whole
 * process is harmless) accepted; a handler installed with SA_ONSTACK runs
 * on the alternate stack and sees SS_ONSTACK, the first sigaltstack hands
 * back SS_DISABLE, a stack below MINSIGSTKSZ is refused, and a stack
 * overflow is caught on the alternate stack. */
#include "harness.h"
#include <errno.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

static char alternate[SIGSTKSZ];
static volatile unsigned long handler_local;
static volatile int handler_flags;

static void on_usr1(int sig)
{
	char here;
	stack_t now;
	(void)sig;
	handler_local = (unsigned long)&here;
	handler_flags = sigaltstack(0, &now) == 0 ? now.ss_flags : -1;
}

static void on_segv(int sig)
{
	char here;
	(void)sig;
	_exit((unsigned long)&here - (unsigned long)alternate < sizeof alternate ? 7 : 8);
}

static volatile int keep_going = 1;

/* Deeper and deeper, until the stack's guard page ends it. */
static int deeper(volatile char *from)
{
	volatile char frame[512];
	frame[0] = from ? from[0] : 1;
	return keep_going ? deeper(frame) + frame[0] : 0;
}

static void overflow_the_stack(void)
{
	stack_t ss = {alternate, 0, sizeof alternate};
	struct sigaction sa = {0};
	sa.sa_handler = on_segv;
	sa.sa_flags = SA_ONSTACK;
	sigaltstack(&ss, 0);
	sigaction(SIGSEGV, &sa, 0);
	deeper(0);
}

int main(void)
{
	size_t page_size = (size_t)sysconf(_SC_PAGESIZE);
	void *page = mmap(0, page_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	stack_t ss = {alternate, 0, sizeof alternate}, old, small = {alternate, 0, MINSIGSTKSZ - 1};
	struct sigaction sa = {0};

	CHECK(page != MAP_FAILED);
	CHECK_EQ(mlock(page, page_size), 0);
	CHECK_EQ(munlock(page, page_size), 0);
	errno = 0;
	CHECK_FAILS(mlockall(0), EINVAL);
	if (in_system_vm()) {
		CHECK_EQ(mlockall(MCL_CURRENT | MCL_FUTURE), 0);
		CHECK_EQ(munlockall(), 0);
	}
	CHECK_EQ(munlockall(), 0);

	errno = 0;
	CHECK_FAILS(sigaltstack(&small, 0), ENOMEM);
	old.ss_flags = -1;
	CHECK_EQ(sigaltstack(&ss, &old), 0);
	CHECK_EQ(old.ss_flags, SS_DISABLE);
	sa.sa_handler = on_usr1;
	sa.sa_flags = SA_ONSTACK;
	CHECK_EQ(sigaction(SIGUSR1, &sa, 0), 0);
	CHECK_EQ(raise(SIGUSR1), 0);
	CHECK(handler_local - (unsigned long)alternate < sizeof alternate);
	CHECK_EQ(handler_flags, SS_ONSTACK);
	CHECK_EQ(sigaltstack(0, &old), 0);
	CHECK(old.ss_sp == alternate && old.ss_size == sizeof alternate && old.ss_flags == 0);

	CHECK(EXITED_WITH(run_child(overflow_the_stack), 7));
	return test_end();
}
