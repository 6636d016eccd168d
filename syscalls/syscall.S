/*
 * syscall(number, ...): any kernel call by its number, with up to six
 * word arguments.  The number arrives in r3 and the arguments in r4..r9,
 * one register to the right of where the kernel wants them, so they move
 * down by one before the trap; the result and the error path are the
 * entry points' own.
 */
	.section .text.syscalls,"ax",@progbits
	.globl	syscall
	.type	syscall, @function
	.p2align 2
syscall:
	mr	0, 3
	mr	3, 4
	mr	4, 5
	mr	5, 6
	mr	6, 7
	mr	7, 8
	mr	8, 9
	sc
	bnslr+
	b	syscall_fail
	.size	syscall, . - syscall

	.section .note.GNU-stack,"",@progbits
