// Sorting and binary search over caller arrays.  qsort is a comb sort
// with the rule of 11, finished by an insertion sort: no recursion, no
// memory beyond its frame, elements exchanged in place byte by byte.  It
// is not stable.
#include <stdlib.h>

#include "string/internal.h"

namespace {

// The next gap: shrink by 10/13, avoid 9 and 10 (which leave more work
// for the final passes than 11 does), and stay at 1 once there.
constexpr size_t next_gap(size_t gap)
{
    gap = gap * 10 / 13;
    if (gap == 9 || gap == 10)
        return 11;
    return gap ? gap : 1;
}
static_assert(next_gap(100) == 76 && next_gap(14) == 10 + 1 && next_gap(12) == 11);
static_assert(next_gap(2) == 1 && next_gap(1) == 1);

} // namespace

extern "C" {

// The gaps above 1 leave each element near its place.  Passes with gap 1
// repeated until one exchanges nothing would finish the work, but never
// end for a comparator that puts equal elements out of order both ways
// round (a < b ? -1 : 1).  The insertion sort that takes their place
// exchanges the same neighbours, never equal ones, so a consistent
// comparator gets the very same arrangement, in fewer calls; and it ends
// whatever the comparator says, after at most n(n-1)/2 calls.
void qsort(void *base, size_t nmemb, size_t size, int (*compar)(const void *, const void *))
{
    if (nmemb < 2)
        return;
    char *const first = static_cast<char *>(base);
    char *const end = first + nmemb * size;
    for (size_t gap = next_gap(nmemb); gap > 1; gap = next_gap(gap)) {
        char *const last = end - gap * size;
        for (char *a = first, *b = first + gap * size; a < last; a += size, b += size)
            if (compar(a, b) > 0)
                mem_exchange(a, b, size);
    }
    for (char *next = first + size; next < end; next += size)
        for (char *b = next; b > first && compar(b - size, b) > 0; b -= size)
            mem_exchange(b - size, b, size);
}

// The key is always compar's first argument.
void *bsearch(const void *key, const void *base, size_t nmemb, size_t size,
              int (*compar)(const void *, const void *))
{
    const char *low = static_cast<const char *>(base);
    while (nmemb) {
        const size_t half = nmemb / 2;
        const char *middle = low + half * size;
        const int order = compar(key, middle);
        if (order == 0)
            return const_cast<char *>(middle);
        if (order > 0) {
            low = middle + size;
            nmemb -= half + 1;
        } else {
            nmemb = half;
        }
    }
    return nullptr;
}

} // extern "C"
