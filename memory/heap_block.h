/*
 * The heap's block layout and its list head, declared once for the heap
 * (memory/heap.h) and for the tests' heap walker, which reads the lists
 * through heap_head at its fixed address.  Plain C, so that both can
 * include it.
 */
#ifndef TINYRT_MEMORY_HEAP_BLOCK_H
#define TINYRT_MEMORY_HEAP_BLOCK_H

enum { block_in_use = 0, block_free = 1, block_list_head = 2 };

/* A block in use has only the first four fields; a free block keeps its
 * free-list links in the first 8 bytes of what would be the caller's
 * area, so no block is shorter than 32 bytes.  The list head has all six. */
struct heap_block {
	unsigned kind; /* block_in_use, block_free or block_list_head */
	unsigned length; /* the whole block, header included; a multiple of 16 */
	struct heap_block *addr_next, *addr_prev;
	struct heap_block *free_next, *free_prev;
};

enum { heap_header_size = 16, heap_smallest_block = 32 };

#ifdef __cplusplus
extern "C" {
#endif
/* The sentinel of both lists, at a fixed address like every cell. */
extern struct heap_block heap_head;
#ifdef __cplusplus
}
#endif

#endif
