/*
 * strtod, strtof, strtold and atof: the library computes in integers
 * alone (string/strtod.cpp), but programs take a floating-point result in
 * f1 (f1 and f2 for a long double, which is IBM's pair of doubles here).
 * Each entry point calls text_to_binary and moves the bits it returns in
 * r3:r4 into the register through the stack.  strtold gives the double
 * and a low part of 0.  The bits stay in r3:r4 too (a float's in r3, a
 * long double's low part 0 in r5:r6), where a program built with
 * -msoft-float takes its result.
 */
	.section .text,"ax",@progbits
	.hidden	text_to_binary

	.globl	atof
	.type	atof, @function
	.p2align 2
atof:
	li	4, 0
	/* fall through */
	.globl	strtod
	.type	strtod, @function
strtod:
	li	5, 0
	b	1f

	.globl	strtold
	.type	strtold, @function
strtold:
	li	5, 2
	b	1f

	.globl	strtof
	.type	strtof, @function
strtof:
	li	5, 1
1:	stwu	1, -32(1)
	mflr	0
	stw	0, 36(1)
	stw	5, 24(1)
	cmpwi	5, 2
	bne	2f
	li	5, 0
2:	bl	text_to_binary
	stw	3, 8(1)
	stw	4, 12(1)
	li	5, 0
	li	6, 0
	stw	5, 16(1)
	stw	5, 20(1)
	lwz	0, 24(1)
	lfd	1, 8(1)
	lfd	2, 16(1)
	cmpwi	0, 1
	bne	3f
	lfs	1, 12(1)
	mr	3, 4
3:	lwz	0, 36(1)
	mtlr	0
	addi	1, 1, 32
	blr
	.size	strtof, . - strtof
	.size	strtold, . - strtold
	.size	strtod, . - strtod
	.size	atof, . - atof
	.section .note.GNU-stack,"",@progbits
