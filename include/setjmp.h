/*
 * Non-local jumps.  A jump buffer holds r2, the stack pointer, the return
 * address, the condition register and r13 to r31: 23 words.  Neither the
 * floating-point registers nor the signal mask are saved by setjmp.
 *
 * A signal jump buffer adds the signal set at byte 92, which siglongjmp
 * always restores before it jumps.  sigsetjmp fills that set with the
 * current mask and then does setjmp.  As the buffer holds no flag for
 * "no mask saved", sigsetjmp saves the mask whatever its second argument
 * says, and siglongjmp restores it.
 */
#ifndef __TINYRT_SETJMP_H
#define __TINYRT_SETJMP_H

#include <signal.h>

typedef unsigned long jmp_buf[23];

struct __tinyrt_sigjmp {
    jmp_buf __registers;
    sigset_t __mask;
};
typedef struct __tinyrt_sigjmp sigjmp_buf[1];

__TINYRT_BEGIN

__TINYRT_RETURNS_TWICE int setjmp(jmp_buf env);
__TINYRT_NORETURN void longjmp(jmp_buf env, int value);
__TINYRT_NORETURN void siglongjmp(sigjmp_buf env, int value);

/* The current mask, all 64 signals of it. */
static __inline__ unsigned long *__tinyrt_save_mask(sigjmp_buf env)
{
    sigprocmask(SIG_BLOCK, 0, &env->__mask);
    return env->__registers;
}

__TINYRT_END

/* setjmp must run in the caller's own frame, so sigsetjmp is a macro.
   savemask is evaluated and otherwise ignored: the mask is always saved. */
#define sigsetjmp(env, savemask) ((void)(savemask), setjmp(__tinyrt_save_mask(env)))

#endif
