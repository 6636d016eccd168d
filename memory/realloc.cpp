// realloc never grows a block in place and shrinks one only by moving it:
// a block that still fits and would waste no more than three quarters of
// itself stays where it is.
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "memory/heap.h"

using namespace heap;

extern "C" void *realloc(void *p, size_t size)
{
    if (!p)
        return malloc(size);
    if (size == 0) {
        free(p);
        return nullptr;
    }
    // A size no block may hold fails as malloc fails for it, with the old
    // block untouched.
    unsigned need = block_length_for(size);
    if (need == 0) {
        errno = ENOMEM;
        return nullptr;
    }
    unsigned length = block_of(p)->length;
    if (length >= need && need >= length >> 2)
        return p;
    // need bytes of payload (size's own when need is more than a block
    // may hold): when shrinking, the copy of need bytes fits.
    void *q = malloc(need <= __PTRDIFF_MAX__ ? need : size);
    if (!q)
        return nullptr;
    unsigned old_payload = length - header_size;
    memcpy(q, p, need < old_payload ? need : old_payload);
    free(p);
    return q;
}
