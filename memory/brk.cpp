// The program break.  The kernel's brk never fails with an error number: it
// answers with the break it kept, so a request it refused shows as an
// answer other than the one asked for.  The heap itself never moves the
// break; these are for programs.
#include <errno.h>
#include <stdint.h>
#include <unistd.h>

extern "C" unsigned long kernel_brk(unsigned long end);

// The break as last set; 0 until first learned from the kernel.
extern "C" unsigned long program_break;
unsigned long program_break;

namespace {
constexpr unsigned long sbrk_alignment = 32;
constexpr unsigned long refused = static_cast<unsigned long>(-1);
} // namespace

extern "C" int brk(void *end)
{
    unsigned long answer = kernel_brk(reinterpret_cast<unsigned long>(end));
    if (answer != reinterpret_cast<unsigned long>(end)) {
        errno = ENOMEM;
        return -1;
    }
    program_break = answer;
    return 0;
}

// The area handed out starts on a 32-byte boundary, so even sbrk(0) moves
// the break up to the next one.
extern "C" void *sbrk(intptr_t increment)
{
    if (program_break == 0)
        program_break = kernel_brk(0);
    unsigned long base = (program_break + sbrk_alignment - 1) & ~(sbrk_alignment - 1);
    unsigned long end = base + increment;
    // An increment that carries the end past either end of the address
    // space fails at once.  A break the kernel would not move fails too,
    // a shrink below the start of the data as much as a growth into other
    // mappings.
    if ((increment < 0) == (end < base)) {
        unsigned long answer = kernel_brk(end);
        if (answer == end) {
            program_break = answer;
            return reinterpret_cast<void *>(base);
        }
        if (answer == refused) // the entry point has set errno
            return reinterpret_cast<void *>(refused);
    }
    errno = ENOMEM;
    return reinterpret_cast<void *>(refused);
}
