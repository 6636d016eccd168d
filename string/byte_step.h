// The byte step of the block and string loops, written so that the
// compiler makes it the processor's own: each pointer starts one byte
// before its block and moves with the update-form load or store (lbzu,
// stbu, or their -1 forms walking down), and a counted loop runs in the
// count register (bdnz).  A count is tested for 0 once, before its loop:
// the count register would take a 0 for 2^32 steps.
//
// The files with these loops are compiled with -fno-ivopts (Makefile):
// otherwise the compiler gives two pointers that move together one shared
// index, which costs an add per byte and loses the update forms.
#ifndef TINYRT_STRING_BYTE_STEP_H
#define TINYRT_STRING_BYTE_STEP_H

#include <stddef.h>

namespace byte_step {
using byte = unsigned char;

// One byte before p: where a pre-incremented walk over p's block starts.
inline const byte *before(const void *p) { return static_cast<const byte *>(p) - 1; }
inline byte *before(void *p) { return static_cast<byte *>(p) - 1; }

// One byte past the n bytes at p: where a pre-decremented walk starts.
inline const byte *past(const void *p, size_t n) { return static_cast<const byte *>(p) + n; }
inline byte *past(void *p, size_t n) { return static_cast<byte *>(p) + n; }

// A loaded byte that is both stored and tested, held as the whole register
// the load filled.  Without this the compiler keeps it as a byte for the
// store and clears its upper bits once more for the test: one instruction
// per byte for nothing.  The statement itself makes no instruction.
[[gnu::always_inline]] inline unsigned whole(unsigned b)
{
    __asm__("" : "+r"(b));
    return b;
}
} // namespace byte_step

#endif
