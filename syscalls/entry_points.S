/*
 * System-call entry points.  A function's arguments already sit in r3..r8,
 * where the kernel wants them, so each stub only loads the call number and
 * traps.  The kernel flags failure with CR0[SO] and a positive error number
 * in r3; the stub then tail-branches to syscall_fail, which returns -1
 * straight to the stub's caller.  No stack is touched, which is what makes
 * returning through vfork's stub in the child safe.
 */
	.macro	entry_point name, number
	.section .text.syscalls,"ax",@progbits
	.globl	\name
	.type	\name, @function
	.p2align 2
\name:
	li	0, \number
	sc
	bnslr+
	b	syscall_fail
	.size	\name, . - \name
	.endm

#define SYSCALL(number, kernel_name, name) entry_point name, number
#include "entry_points.def"

/* Second names of entry points: C's name for ending the process at once,
   and the large-file names of the calls whose records and offsets are
   64-bit already. */
	.macro	same_entry_point name, as
	.globl	\name
	.type	\name, @function
	.set	\name, \as
	.endm
	same_entry_point _Exit, _exit
	same_entry_point stat64, stat
	same_entry_point lstat64, lstat
	same_entry_point fstat64, fstat
	same_entry_point fstatat64, fstatat
	same_entry_point ftruncate64, ftruncate
	same_entry_point pread64, pread
	same_entry_point pwrite64, pwrite

	.section .text.syscalls,"ax",@progbits
	.globl	syscall_fail
	.hidden	syscall_fail
	.type	syscall_fail, @function
	.p2align 2
syscall_fail:
	lis	4, errno@ha
	stw	3, errno@l(4)
	li	3, -1
	blr
	.size	syscall_fail, . - syscall_fail

	.section .note.GNU-stack,"",@progbits
