/* The headers old and ported programs include besides the standard ones:
 * sys/param.h agrees with limits.h and its helpers compute, alloca.h's
 * memory lives on the stack, memory.h is string.h, float.h holds the
 * compiler's own figures for this machine. */
#include "harness.h"
#include <alloca.h>
#include <float.h>
#include <limits.h>
#include <memory.h>
#include <sys/param.h>

#define ABI(cond) __extension__ _Static_assert(cond, #cond)

ABI(MAXPATHLEN == PATH_MAX && NGROUPS == NGROUPS_MAX && MAXHOSTNAMELEN == HOST_NAME_MAX);
ABI(NOFILE > 0 && NBBY == 8 && DEV_BSIZE == 512);
ABI(howmany(10, 4) == 3 && howmany(12, 4) == 3 && roundup(10, 4) == 12 && roundup(0, 4) == 0);
ABI(MIN(3, -2) == -2 && MAX(3, -2) == 3 && powerof2(64) && !powerof2(12));
ABI(FLT_RADIX == 2 && FLT_MANT_DIG == 24 && DBL_MANT_DIG == 53 && FLT_DIG == 6 && DBL_DIG == 15);
ABI(DBL_MAX_EXP == 1024 && DBL_MIN_EXP == -1021 && FLT_MAX_EXP == 128);
ABI(DBL_EPSILON == 1.0 / 4503599627370496.0 && FLT_EPSILON == 1.0f / 8388608.0f);
ABI(DBL_MIN == 2.2250738585072014e-308 && FLT_MAX == 3.40282347e+38f);
ABI(LDBL_MANT_DIG >= DBL_MANT_DIG && FLT_DECIMAL_DIG == 9 && DBL_DECIMAL_DIG == 17);
ABI(FLT_EVAL_METHOD == 0 && FLT_ROUNDS == 1);

static int on_stack(size_t n)
{
	char here;
	char *p = alloca(n);
	memset(p, 'a', n); /* from memory.h */
	/* below this frame's own variable, within the stack's reach */
	return p < &here && &here - p < (long)n + 4096 && p[n - 1] == 'a';
}

int main(void)
{
	unsigned char bits[4] = {0, 0, 0, 0};
	setbit(bits, 9);
	CHECK_EQ(bits[1], 2);
	CHECK(isset(bits, 9) && isclr(bits, 8));
	clrbit(bits, 9);
	CHECK_EQ(bits[1], 0);
	CHECK(on_stack(100));
	CHECK(on_stack(20000));
	return test_end();
}
