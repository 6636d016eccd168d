/* Heap copies of strings: strdup copies through the terminator; strndup
 * examines at most n bytes (the source need not be terminated within
 * them) and always terminates; both give null with ENOMEM, having written
 * nothing, when the heap cannot grow. */
#include "harness.h"
#include <errno.h>
#include <stdlib.h>
#include <string.h>

static const struct {
	const char *s;
	size_t n;
	const char *want;
} ndup_cases[] = {
	{"abcdef", 3, "abc"},
	{"ab", 10, "ab"},
	{"ab", 2, "ab"},
	{"ab", 0, ""},
	{"", 5, ""},
	{"a\377b", (size_t)-1, "a\377b"},
};

/* In a child: with the address space reserved and the heap's free space
 * used up, the copies fail; released, they work again. */
static void out_of_memory(void)
{
	char *src = guard_string("abc");
	reserve_address_space();
	while (malloc(1))
		;
	errno = 0;
	CHECK(strdup(src) == 0);
	CHECK_ERRNO(ENOMEM);
	errno = 0;
	CHECK(strndup(src, 2) == 0);
	CHECK_ERRNO(ENOMEM);
	/* With the address space back, the heap grows again. */
	release_address_space();
	CHECK_STR(strndup(src, 2), "ab");
}

int main(void)
{
	size_t i;
	for (i = 0; i < sizeof ndup_cases / sizeof *ndup_cases; i++) {
		size_t len = h_len(ndup_cases[i].s);
		/* When n cuts the string, its first n bytes end at a guard page
		 * with no terminator after them. */
		const char *s = ndup_cases[i].n < len ? guard_bytes(ndup_cases[i].s, ndup_cases[i].n)
						      : guard_string(ndup_cases[i].s);
		char *copy;
		test_case(ndup_cases[i].want);
		copy = strndup(s, ndup_cases[i].n);
		CHECK(copy != 0 && copy != s);
		CHECK_MEM(copy, ndup_cases[i].want, h_len(ndup_cases[i].want) + 1);
		free(copy);
	}
	test_case(0);

	{
		char *s = guard_string("hello"), *copy = strdup(s), *empty = strdup(guard_string(""));
		CHECK(copy != 0 && copy != s);
		CHECK_MEM(copy, "hello", 6);
		CHECK(empty != 0);
		CHECK_MEM(empty, "", 1);
		/* The copy is the caller's: writing it leaves the source alone. */
		copy[0] = 'j';
		CHECK_STR(s, "hello");
		free(copy);
		free(empty);
	}

	CHECK(EXITED_WITH(run_child(out_of_memory), 0));
	return test_end();
}
