// siglongjmp: the mask saved at byte 92 first (all 64 signals), then the
// registers.
#include <setjmp.h>

static_assert(__builtin_offsetof(__tinyrt_sigjmp, __mask) == 92);
static_assert(sizeof(jmp_buf) == 23 * 4);

extern "C" [[noreturn]] void siglongjmp(sigjmp_buf env, int value)
{
    sigprocmask(SIG_SETMASK, &env->__mask, nullptr);
    longjmp(env->__registers, value);
}
