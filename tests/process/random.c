/* rand and random: the generator's sequences for a seed (the additive
 * generator of random(3); the first values for seed 1 are those every
 * library of that family gives), seed 0 taken as 1, each state size of
 * initstate, setstate going back and forth, and the bounds. */
#include "harness.h"
#include <stdlib.h>
#include <string.h>

static char states[5][256] __attribute__((aligned(8)));

int main(void)
{
	/* Before any seed: seed 1. */
	CHECK_EQ(random(), 1804289383);
	CHECK_EQ(random(), 846930886);
	CHECK_EQ(rand(), 1681692777);
	srandom(1);
	CHECK_EQ(random(), 1804289383);
	srandom(0);
	CHECK_EQ(random(), 1804289383);
	srand(42);
	CHECK_EQ(rand(), 71876166);
	CHECK_EQ(rand(), 708592740);
	CHECK_EQ(RAND_MAX, 2147483647);

	/* Values from each size of state, and setstate both ways. */
	static const size_t sizes[] = {8, 32, 64, 128, 256};
	static const long first[] = {1103527590, 0, 0, 0, 0};
	long seen[5][3];
	for (int k = 0; k < 5; k++) {
		test_case2("state", k == 0 ? "8" : k == 1 ? "32" : k == 2 ? "64" : k == 3 ? "128" : "256");
		char *old = initstate(k == 0 ? 0 : 7 + k, states[k], sizes[k]);
		CHECK(old != NULL);
		for (int i = 0; i < 3; i++) {
			seen[k][i] = random();
			CHECK(seen[k][i] >= 0 && seen[k][i] <= RAND_MAX);
		}
		if (first[k])
			CHECK_EQ(seen[k][0], first[k]);
		long before = random();
		CHECK(setstate(old) == states[k]);
		random();
		CHECK(setstate(states[k]) == old);
		/* it goes on from where it stood */
		long next = random();
		CHECK(next != before);
		initstate(k == 0 ? 0 : 7 + k, states[k], sizes[k]);
		for (int i = 0; i < 3; i++)
			CHECK_EQ(random(), seen[k][i]);
		CHECK_EQ(random(), before);
		CHECK_EQ(random(), next);
	}
	test_case(0);
	/* Different sizes give different sequences for one seed. */
	initstate(9, states[0], 64);
	long a = random();
	initstate(9, states[1], 128);
	CHECK(random() != a);
	/* The one generator behind rand too. */
	initstate(9, states[0], 64);
	CHECK_EQ(rand(), a);

	errno = 0;
	CHECK(initstate(1, states[0], 7) == NULL);
	CHECK_ERRNO(EINVAL);
	memset(states[4], 0xff, 4); /* a first word that names no kind */
	errno = 0;
	CHECK(setstate(states[4]) == NULL);
	CHECK_ERRNO(EINVAL);
	CHECK(rand() >= 0); /* still usable */
	return test_end();
}
