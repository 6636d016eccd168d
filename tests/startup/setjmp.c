/* setjmp, longjmp and siglongjmp: the values setjmp returns again, the
 * registers a function keeps across calls (set by inline assembly around a
 * jump made from assembly, so that the compiler cannot keep copies of its
 * own), a floating-point register left as the jump found it, and the
 * signal mask a signal jump restores. */
#include "harness.h"
#include <setjmp.h>
#include <signal.h>
#include <tinyrt.h>

/* ---- values ---- */

static jmp_buf value_env;

/* Every path ends in longjmp, which gcc takes for endless recursion. */
#pragma GCC diagnostic ignored "-Winfinite-recursion"

static void __attribute__((noinline)) jump_from_depth(int depth, int value)
{
	volatile char frame[64];
	frame[0] = (char)depth;
	if (frame[0] > 0)
		jump_from_depth(depth - 1, value);
	else
		longjmp(value_env, value);
}

/* What setjmp returned the first time and the second. */
static void __attribute__((noinline)) jump_with(int value, int *first, int *second)
{
	volatile int calls = 0;
	volatile int canary = 0x600dcafe;
	int r = setjmp(value_env);
	if (calls++ == 0) {
		*first = r;
		jump_from_depth(6, value);
	}
	*second = r;
	CHECK_EQ(calls, 2);
	CHECK_EQ(canary, 0x600dcafe);
}

static void test_values(void)
{
	static const struct {
		int value, returned;
	} cases[] = {{5, 5}, {0, 1}, {1, 1}, {-1, -1}, {0x7fffffff, 0x7fffffff}};
	unsigned int i;
	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		int first = -99, second = -99;
		jump_with(cases[i].value, &first, &second);
		CHECK_EQ(first, 0);
		CHECK_EQ(second, cases[i].returned);
	}
}

/* ---- registers ---- */

/* Filled by the assembly below: r13..r31 and the condition register after
 * the jump, setjmp's second result, the stack pointer before and after. */
jmp_buf register_env;
unsigned long after_jump[23];
enum { AFTER_CR = 19, AFTER_RESULT, AFTER_SP, BEFORE_SP };

#define EVERY_KEPT_GPR "14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31"
#define PATTERN_CR 0x13579bdf

static void __attribute__((noinline)) jump_between_patterns(void)
{
	__asm__ volatile(
		/* A pattern in every register a function keeps: rN = 0x5aNN a5NN. */
		".irp n," EVERY_KEPT_GPR "\n"
		"	lis \\n, 0x5a00 + \\n\n"
		"	ori \\n, \\n, 0xa500 + \\n\n"
		".endr\n"
		"	lis 0, %[cr]@h\n"
		"	ori 0, 0, %[cr]@l\n"
		"	mtcrf 0xff, 0\n"
		"	lis 4, after_jump@ha\n"
		"	addi 4, 4, after_jump@l\n"
		"	stw 1, %[before_sp](4)\n"
		"	lis 3, register_env@ha\n"
		"	addi 3, 3, register_env@l\n"
		"	bl setjmp\n"
		"	cmpwi 3, 0\n"
		"	bne 1f\n"
		/* First return: wreck them all, then jump back. */
		".irp n," EVERY_KEPT_GPR "\n"
		"	li \\n, -1\n"
		".endr\n"
		"	li 0, 0\n"
		"	mtcrf 0xff, 0\n"
		"	lis 3, register_env@ha\n"
		"	addi 3, 3, register_env@l\n"
		"	li 4, 7\n"
		"	bl longjmp\n"
		"1:\n"
		"	lis 4, after_jump@ha\n"
		"	addi 4, 4, after_jump@l\n"
		"	stmw 13, 0(4)\n"
		"	mfcr 0\n"
		"	stw 0, %[cr_at](4)\n"
		"	stw 3, %[result_at](4)\n"
		"	stw 1, %[sp_at](4)\n"
		:
		: [cr] "i"(PATTERN_CR), [before_sp] "i"(BEFORE_SP * 4), [cr_at] "i"(AFTER_CR * 4),
		  [result_at] "i"(AFTER_RESULT * 4), [sp_at] "i"(AFTER_SP * 4)
		: "r0", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10", "r11", "r12", "r14", "r15",
		  "r16", "r17", "r18", "r19", "r20", "r21", "r22", "r23", "r24", "r25", "r26", "r27",
		  "r28", "r29", "r30", "r31", "lr", "ctr", "cr0", "cr1", "cr2", "cr3", "cr4", "cr5",
		  "cr6", "cr7", "memory");
}

static void test_registers(void)
{
	unsigned long r13;
	int n;
	__asm__ volatile("mr %0, 13" : "=r"(r13));
	jump_between_patterns();
	CHECK_EQ(after_jump[AFTER_RESULT], 7);
	CHECK_EQ(after_jump[AFTER_SP], after_jump[BEFORE_SP]);
	CHECK_EQ(after_jump[0], r13);
	for (n = 14; n <= 31; n++) {
		unsigned long want = (0x5a00UL + n) << 16 | (0xa500UL + n);
		CHECK_EQ(after_jump[n - 13], want);
	}
	/* cr2, cr3 and cr4 are the fields a function keeps across calls. */
	CHECK_EQ(after_jump[AFTER_CR] & 0x00fff000, PATTERN_CR & 0x00fff000);
}

/* A floating-point register keeps what it held at the jump: the buffer
 * saves none. */
jmp_buf float_env;
double float_values[3] = {1.5, -2.25, 0};

static void test_float_not_restored(void)
{
	__asm__ volatile(
		"	lis 4, float_values@ha\n"
		"	addi 4, 4, float_values@l\n"
		"	lfd 14, 0(4)\n"
		"	lis 3, float_env@ha\n"
		"	addi 3, 3, float_env@l\n"
		"	bl setjmp\n"
		"	cmpwi 3, 0\n"
		"	bne 1f\n"
		"	lis 4, float_values@ha\n"
		"	addi 4, 4, float_values@l\n"
		"	lfd 14, 8(4)\n"
		"	lis 3, float_env@ha\n"
		"	addi 3, 3, float_env@l\n"
		"	li 4, 1\n"
		"	bl longjmp\n"
		"1:\n"
		"	lis 4, float_values@ha\n"
		"	addi 4, 4, float_values@l\n"
		"	stfd 14, 16(4)\n"
		:
		:
		: "r0", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10", "r11", "r12", "fr14", "lr",
		  "ctr", "cr0", "cr1", "cr5", "cr6", "cr7", "memory");
	CHECK(float_values[2] == -2.25);
}

/* ---- the signal mask ---- */

static sigjmp_buf signal_env;

static int sigint_blocked(void)
{
	sigset_t now;
	sigemptyset(&now);
	sigprocmask(SIG_BLOCK, 0, &now);
	return sigismember(&now, SIGINT);
}

static void set_sigint_blocked(int blocked)
{
	sigset_t s;
	sigemptyset(&s);
	sigaddset(&s, SIGINT);
	sigprocmask(blocked ? SIG_BLOCK : SIG_UNBLOCK, &s, 0);
}

/* The mask at sigsetjmp comes back with siglongjmp, whatever the mask
 * was at the jump; sigsetjmp's second argument does not matter, as the
 * buffer has no room to say that no mask was saved. */
static void __attribute__((noinline)) jump_back_to_mask(int blocked_at_save, int savemask)
{
	volatile int jumps = 0;
	int r;
	set_sigint_blocked(blocked_at_save);
	r = sigsetjmp(signal_env, savemask);
	if (jumps++ == 0) {
		set_sigint_blocked(!blocked_at_save);
		siglongjmp(signal_env, 3);
	}
	CHECK_EQ(r, 3);
	CHECK_EQ(sigint_blocked(), blocked_at_save);
}

static void test_mask_restored(void)
{
	jump_back_to_mask(1, 1);
	jump_back_to_mask(0, 1);
	jump_back_to_mask(1, 0);
	set_sigint_blocked(0);
}

/* The usual use: leaving a handler, whose own signal the kernel blocked
 * for the handler's run, for a point where it was not blocked. */
static void leave_handler(int sig)
{
	siglongjmp(signal_env, sig);
}

static void test_jump_out_of_handler(void)
{
	sigset_t now;
	volatile int jumps = 0;
	int r;

	CHECK(install_signal(SIGUSR1, leave_handler, 0) != SIG_ERR);
	r = sigsetjmp(signal_env, 1);
	if (jumps++ == 0) {
		raise(SIGUSR1);
		CHECK(!"the handler returned");
	}
	CHECK_EQ(r, SIGUSR1);
	sigemptyset(&now);
	sigprocmask(SIG_BLOCK, 0, &now);
	CHECK_EQ(sigismember(&now, SIGUSR1), 0);
}

int main(void)
{
	test_values();
	test_registers();
	test_float_not_restored();
	test_mask_restored();
	test_jump_out_of_handler();
	return test_end();
}
