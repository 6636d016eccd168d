/*
 * __udivmoddi4 (a in r3:r4, b in r5:r6, remainder place in r7), the one
 * restoring long division under every 64-bit / and %, one quotient bit per
 * pass.  In assembly because the compiler will not keep its step short: it
 * compares 64-bit values word by word with three branches, calls a helper
 * for the variable 64-bit shift of the normalising, and never uses the
 * carry, which here gives both the comparison and the quotient bit.
 *
 * b is normalised in a fixed number of instructions, by the leading zeros
 * of its words (cntlzw).  A pass then runs once for each leading zero bit
 * and once more, in the count register, whatever the dividend: subtract b
 * from a, the carry saying whether a was at least b; shift that bit into
 * the quotient; keep the difference only then; shift b right.  At most 12
 * instructions a pass, 10 when the bit is 0.  A zero b goes to the
 * library's SIGFPE path, which returns a quotient of 0 and writes no
 * remainder.
 */
	.section .text,"ax",@progbits
	.globl	__udivmoddi4
	.type	__udivmoddi4, @function
	.p2align 2
__udivmoddi4:
	or.	0, 5, 6
	beq-	division_by_zero
	cntlzw	12, 5		/* zeros of b's high word, 32 if it is 0 */
	cmpwi	5, 0
	bne	1f
	cntlzw	9, 6		/* b below 2^32: its low word moves up */
	slw	5, 6, 9
	li	6, 0
	addi	12, 9, 32
	b	2f
1:	subfic	9, 12, 32	/* b <<= zeros, 0 to 31: srw by 32 gives 0 */
	slw	5, 5, 12
	srw	9, 6, 9
	slw	6, 6, 12
	or	5, 5, 9
2:	addi	12, 12, 1	/* passes: the zeros and one more */
	mtctr	12
	li	8, 0		/* the quotient, r8:r9 */
	li	9, 0
3:	subfc	11, 6, 4	/* r10:r11 = a - b; carry: a >= b */
	subfe	10, 5, 3
	adde	9, 9, 9		/* q = 2q + carry */
	adde	8, 8, 8
	andi.	0, 9, 1
	beq	4f
	mr	3, 10		/* a >= b: a = a - b */
	mr	4, 11
4:	srwi	6, 6, 1		/* b >>= 1 */
	rlwimi	6, 5, 31, 0, 0
	srwi	5, 5, 1
	bdnz	3b
	cmpwi	7, 0
	beq	5f
	stw	3, 0(7)
	stw	4, 4(7)
5:	mr	3, 8
	mr	4, 9
	blr
	.size	__udivmoddi4, . - __udivmoddi4

	.section .note.GNU-stack,"",@progbits
