// mmap takes a 64-bit byte offset; the kernel's mmap2 takes the offset as a
// 32-bit count of 4096-byte units.
#include <errno.h>
#include <sys/mman.h>

namespace {
constexpr int unit_shift = 12;
// The offsets the kernel's call can express: whole units, from 0 up to
// 2^44 - 4096.  Any other bit set would map some other part of the file.
constexpr unsigned long long unexpressible = ~((1ULL << (32 + unit_shift)) - 1) | ((1ULL << unit_shift) - 1);
static_assert(unexpressible == 0xfffff00000000fffULL);
} // namespace

extern "C" void *mmap(void *address, size_t length, int protection, int flags, int fd, off_t offset)
{
    if (static_cast<unsigned long long>(offset) & unexpressible) {
        errno = EINVAL;
        return MAP_FAILED;
    }
    return mmap2(address, length, protection, flags, fd, static_cast<unsigned long>(offset >> unit_shift));
}
