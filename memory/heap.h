// The heap's private view: the block header, the list head both lists
// share, and the length rule that malloc and realloc agree on.
#ifndef TINYRT_MEMORY_HEAP_H
#define TINYRT_MEMORY_HEAP_H

#include <stddef.h>

namespace heap {

enum block_kind : unsigned { block_in_use = 0, block_free = 1, block_list_head = 2 };

// A block in use has only the first four fields; a free block keeps its
// free-list links in the first 8 bytes of what would be the caller's area,
// so no block is shorter than 32 bytes.
struct heap_block {
    block_kind kind;
    unsigned length; // the whole block, header included; a multiple of 16
    heap_block *addr_next, *addr_prev;
    heap_block *free_next, *free_prev;
};

constexpr unsigned header_size = 16;
constexpr unsigned smallest_block = 32;
static_assert(sizeof(heap_block) == 24 && alignof(heap_block) <= header_size);

// The block length for a request of size bytes: 16 bytes of header plus
// the request rounded up to 16.  0 when that does not fit in 32 bits.
constexpr unsigned block_length_for(size_t size)
{
    unsigned length;
    if (__builtin_add_overflow(size, smallest_block - 1, &length))
        return 0;
    return length & ~(header_size - 1);
}
static_assert(block_length_for(1) == 32 && block_length_for(16) == 32);
static_assert(block_length_for(17) == 48 && block_length_for(32) == 48);
static_assert(block_length_for(65520) == 65536 && block_length_for(65521) == 65552);
static_assert(block_length_for(0xffffffe0) == 0xfffffff0 && block_length_for(0xffffffe1) == 0);

inline heap_block *block_of(void *p)
{
    return reinterpret_cast<heap_block *>(static_cast<char *>(p) - header_size);
}

} // namespace heap

// The sentinel of both lists, at a fixed address like every cell.
extern "C" heap::heap_block heap_head;

#endif
