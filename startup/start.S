/*
 * The image's entry point: the kernel leaves r1 pointing at argc.  Open
 * the minimal 16-byte frame (its back chain is the initial stack pointer)
 * and hand the initial stack to runtime_start, which never returns.
 */
	.section .text.start,"ax",@progbits
	.globl	_start
	.type	_start, @function
_start:
	mr	3, 1
	li	4, 0
	stwu	1, -16(1)
	bl	runtime_start
	.size	_start, . - _start

	.section .note.GNU-stack,"",@progbits
