// The 48-bit linear congruential generator: X becomes
// (0x5DEECE66D * X + 11) mod 2^48, and a draw is bits 47 to 16 of the new
// X.  States are three 16-bit parts, least significant first.
#include <stdlib.h>

#include "process/internal.h"

extern "C" {
unsigned short rand48_state[3];
unsigned short seed48_previous[3];
}

namespace {

constexpr unsigned long long multiplier = 0x5DEECE66DULL;
constexpr unsigned long long addend = 11;
constexpr unsigned long long state_mask = (1ULL << 48) - 1;

// One step of the state in place; returns bits 47 to 16 of the new state.
unsigned long step(unsigned short x[3])
{
    unsigned long long state = x[0] | static_cast<unsigned long long>(x[1]) << 16 |
                               static_cast<unsigned long long>(x[2]) << 32;
    state = (multiplier * state + addend) & state_mask;
    x[0] = static_cast<unsigned short>(state);
    x[1] = static_cast<unsigned short>(state >> 16);
    x[2] = static_cast<unsigned short>(state >> 32);
    return static_cast<unsigned long>(state >> 16);
}

} // namespace

extern "C" {

long jrand48(unsigned short xsubi[3])
{
    return static_cast<long>(step(xsubi));
}

long nrand48(unsigned short xsubi[3])
{
    return static_cast<long>(step(xsubi) >> 1);
}

long mrand48(void) { return jrand48(rand48_state); }

long lrand48(void) { return nrand48(rand48_state); }

void srand48(long seedval)
{
    rand48_state[0] = 0x330E;
    rand48_state[1] = static_cast<unsigned short>(seedval);
    rand48_state[2] = static_cast<unsigned short>(static_cast<unsigned long>(seedval) >> 16);
}

// The returned copy is overwritten by the next call.
unsigned short *seed48(unsigned short seed16v[3])
{
    for (int i = 0; i < 3; i++) {
        seed48_previous[i] = rand48_state[i];
        rand48_state[i] = seed16v[i];
    }
    return seed48_previous;
}

} // extern "C"
