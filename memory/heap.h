// The heap's private view: the block layout (memory/heap_block.h) and
// the length rule that malloc and realloc agree on.
#ifndef TINYRT_MEMORY_HEAP_H
#define TINYRT_MEMORY_HEAP_H

#include <stddef.h>

#include "memory/heap_block.h"

namespace heap {

using ::heap_block;

constexpr unsigned header_size = heap_header_size;
constexpr unsigned smallest_block = heap_smallest_block;
static_assert(sizeof(heap_block) == 24 && alignof(heap_block) <= header_size);

// The block length for a request of size bytes: 16 bytes of header plus
// the request rounded up to 16.  0 for a request above PTRDIFF_MAX, in
// which the difference of two pointers could overflow.
constexpr unsigned block_length_for(size_t size)
{
    if (size > __PTRDIFF_MAX__)
        return 0;
    return (size + smallest_block - 1) & ~(header_size - 1);
}
static_assert(block_length_for(1) == 32 && block_length_for(16) == 32);
static_assert(block_length_for(17) == 48 && block_length_for(32) == 48);
static_assert(block_length_for(65520) == 65536 && block_length_for(65521) == 65552);
static_assert(block_length_for(0x7fffffff) == 0x80000010 && block_length_for(0x80000000) == 0);

inline heap_block *block_of(void *p)
{
    return reinterpret_cast<heap_block *>(static_cast<char *>(p) - header_size);
}

} // namespace heap

#endif
