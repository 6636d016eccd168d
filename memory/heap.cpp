// The heap: one arena of blocks on two circular lists that share heap_head,
// every block in ascending address order and the free blocks most recently
// freed first.  Allocation is first fit over the free list.  Memory comes
// from the kernel in anonymous mappings of whole multiples of 64 KiB and
// goes back as soon as a free stretch of at least 64 KiB of whole pages
// forms, or a free block is all that is left of its mappings; nothing else
// smaller is given back, so system calls stay rare.
#include <errno.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <tinyrt.h>

#include "memory/heap.h"

using namespace heap;

// Both lists empty: the head alone, linked to itself.  Its kind stops every
// walk and its length of 0 fits no request.
constinit heap_block heap_head = {block_list_head, 0, &heap_head, &heap_head, &heap_head, &heap_head};

namespace {

constexpr unsigned long mapping_unit = 65536;

unsigned long address(const heap_block *b)
{
    return reinterpret_cast<unsigned long>(b);
}

heap_block *block_at(unsigned long a)
{
    return reinterpret_cast<heap_block *>(a);
}

// Whether b ends exactly where next begins (mappings the kernel placed
// back to back count as one stretch of memory).
bool touches(const heap_block *b, const heap_block *next)
{
    return address(b) + b->length == address(next);
}

void link_address_after(heap_block *b, heap_block *prev)
{
    heap_block *next = prev->addr_next;
    b->addr_prev = prev;
    b->addr_next = next;
    prev->addr_next = b;
    next->addr_prev = b;
}

void unlink_address(heap_block *b)
{
    b->addr_prev->addr_next = b->addr_next;
    b->addr_next->addr_prev = b->addr_prev;
}

void link_free_after(heap_block *b, heap_block *prev)
{
    heap_block *next = prev->free_next;
    b->free_prev = prev;
    b->free_next = next;
    prev->free_next = b;
    next->free_prev = b;
}

void unlink_free(heap_block *b)
{
    b->free_prev->free_next = b->free_next;
    b->free_next->free_prev = b->free_prev;
}

// b, already on the address list, becomes free and absorbs the free blocks
// that touch it.  A block merged into its lower neighbour keeps that
// neighbour's place on the free list; otherwise it goes to the front.
heap_block *merge_free(heap_block *b)
{
    heap_block *prev = b->addr_prev;
    if (prev->kind == block_free && touches(prev, b)) {
        prev->length += b->length;
        unlink_address(b);
        b = prev;
    } else {
        b->kind = block_free;
        link_free_after(b, &heap_head);
    }
    heap_block *next = b->addr_next;
    if (next->kind == block_free && touches(b, next)) {
        b->length += next->length;
        unlink_address(next);
        unlink_free(next);
    }
    return b;
}

// A new mapping big enough for a block of need bytes, made one free block
// and merged with whatever free memory it touches.
heap_block *grow(unsigned need)
{
    // need is at most PTRDIFF_MAX + 17 (block_length_for): this cannot wrap.
    unsigned long chunk = (need + mapping_unit - 1) & ~(mapping_unit - 1);
    void *m = mmap2(nullptr, chunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, 0, 0);
    if (m == MAP_FAILED)
        return nullptr;
    heap_block *b = static_cast<heap_block *>(m);
    b->length = chunk;
    heap_block *prev = heap_head.addr_prev;
    while (prev != &heap_head && address(prev) > address(b))
        prev = prev->addr_prev;
    link_address_after(b, prev);
    return merge_free(b);
}

// Whether b has a neighbour block in memory on either side.  Blocks tile
// the memory the heap has mapped, so a block with none is one whole stretch
// of mappings that holds nothing else.
bool touches_another(const heap_block *b)
{
    const heap_block *prev = b->addr_prev, *next = b->addr_next;
    return (prev != &heap_head && touches(prev, b)) || (next != &heap_head && touches(b, next));
}

// Give the whole pages inside free block h back to the kernel when they
// make at least 64 KiB.  Pieces left at either end must form blocks of 32
// bytes or more, so a piece of 1 to 31 bytes keeps one more page.  A
// shorter block goes back too when it is whole pages that touch no other
// block: kept, it would never join anything again.
void release_whole_pages(heap_block *h)
{
    unsigned long page = rt_page_size;
    unsigned long length = h->length;
    unsigned long end = address(h) + length;
    unsigned long head = -address(h) & (page - 1);
    unsigned long tail = end & (page - 1);
    if (length < mapping_unit) {
        if (head | tail || touches_another(h))
            return;
    } else if (head | tail) {
        if (head - 1 < smallest_block - 1)
            head += page;
        if (tail - 1 < smallest_block - 1)
            tail += page;
        if (length < head + tail + mapping_unit)
            return;
    }
    if (tail) {
        heap_block *t = block_at(end - tail);
        t->kind = block_free;
        t->length = tail;
        link_address_after(t, h);
        link_free_after(t, h->free_prev);
    }
    if (head) {
        h->length = head;
    } else {
        unlink_address(h);
        unlink_free(h);
    }
    munmap(reinterpret_cast<void *>(address(h) + head), length - head - tail);
}

} // namespace

extern "C" void *malloc(size_t size)
{
    if (size == 0)
        return nullptr;
    unsigned need = block_length_for(size);
    if (need == 0) {
        errno = ENOMEM;
        return nullptr;
    }
    // First fit; the head's length of 0 ends the walk.
    heap_block *b = heap_head.free_next;
    while (b->length < need) {
        if (b == &heap_head) {
            b = grow(need);
            if (!b)
                return nullptr;
            break;
        }
        b = b->free_next;
    }
    // Split off the rest unless it is too short to be a block; then the
    // caller gets up to 16 bytes more than asked.
    unsigned rest = b->length - need;
    if (rest < smallest_block) {
        unlink_free(b);
    } else {
        heap_block *r = block_at(address(b) + need);
        r->kind = block_free;
        r->length = rest;
        link_address_after(r, b);
        // r takes b's place on the free list.
        r->free_next = b->free_next;
        r->free_prev = b->free_prev;
        r->free_prev->free_next = r;
        r->free_next->free_prev = r;
        b->length = need;
    }
    b->kind = block_in_use;
    return reinterpret_cast<char *>(b) + header_size;
}

extern "C" void free(void *p)
{
    if (p)
        release_whole_pages(merge_free(block_of(p)));
}
