/*
 * setjmp and longjmp.  The buffer is 23 words: r2, the stack pointer, the
 * return address, the condition register, then r13 to r31.  setjmp copies
 * the first four into r9..r12, so that one store-multiple of r9..r31 fills
 * the whole buffer in that order; longjmp loads it back with one
 * load-multiple.  Neither builds a frame.  Floating-point registers and
 * the signal mask are not saved.
 */
	.section .text,"ax",@progbits
	.globl	setjmp
	.type	setjmp, @function
	.p2align 2
setjmp:
	mr	9, 2
	mr	10, 1
	mflr	11
	mfcr	12
	stmw	9, 0(3)
	li	3, 0
	blr
	.size	setjmp, . - setjmp

/* The value 0 comes back as 1: cntlzw gives 32 only for 0, and 32 >> 5
   is the 1 to add.  The condition register is restored last, so nothing
   after it may set a field. */
	.globl	longjmp
	.type	longjmp, @function
	.p2align 2
longjmp:
	lmw	9, 0(3)
	cntlzw	0, 4
	srwi	0, 0, 5
	add	3, 4, 0
	mr	2, 9
	mr	1, 10
	mtlr	11
	mtcrf	0xff, 12
	blr
	.size	longjmp, . - longjmp

	.section .note.GNU-stack,"",@progbits
