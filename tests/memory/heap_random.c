/*
 * A long random run of malloc, calloc, realloc and free, with requests
 * from 1 byte to 300 KiB, that checks the whole heap after every step:
 * both lists through heap_head, the blocks in use exactly the live ones,
 * and every byte of every live block still what was written into it.
 */
#include "heap_walk.h"
#include <stdlib.h>

enum { steps = 100000, slots = 24 };
#define MAX_SIZE (300 * 1024)
#define WORD_STEP 0x9e3779b9u

struct slot {
	unsigned char *p;
	size_t size;
	unsigned tag;
};
static struct slot slot[slots];
static void *live[slots];
static int nlive;

static unsigned rng_state = 0x2545f491;

static unsigned rng(void)
{
	return seeded_random(&rng_state);
}

/* Mostly small requests, some of a few pages, a few up to 300 KiB: every
 * path from a split block to a mapping of its own and back. */
static size_t random_size(void)
{
	unsigned r = rng() % 100;
	size_t limit = r < 55 ? 256 : r < 85 ? 8192 : r < 95 ? 70000 : MAX_SIZE;
	return 1 + rng() % limit;
}

/* Byte i of a slot's contents: byte i % 4 of word i / 4 of tag, tag +
 * STEP, tag + 2 STEP, ..., most significant byte first as the words sit in
 * memory. */
static unsigned char pattern_byte(unsigned tag, size_t i)
{
	unsigned w = tag + (unsigned)(i / 4) * WORD_STEP;
	return (unsigned char)(w >> (8 * (3 - i % 4)));
}

static void fill(struct slot *s, size_t from)
{
	size_t i = from;
	unsigned *w, v;
	for (; i < s->size && (i & 3); i++)
		s->p[i] = pattern_byte(s->tag, i);
	w = (unsigned *)(s->p + i);
	v = s->tag + (unsigned)(i / 4) * WORD_STEP;
	for (; i + 4 <= s->size; i += 4, v += WORD_STEP)
		*w++ = v;
	for (; i < s->size; i++)
		s->p[i] = pattern_byte(s->tag, i);
}

static int intact(const struct slot *s)
{
	const unsigned *w = (const unsigned *)s->p;
	size_t words = s->size / 4, i;
	unsigned v = s->tag, diff = 0;
	for (i = 0; i < words; i++, v += WORD_STEP)
		diff |= w[i] ^ v;
	for (i = words * 4; i < s->size; i++)
		diff |= s->p[i] ^ pattern_byte(s->tag, i);
	return diff == 0;
}

static int zero_filled(const unsigned char *p, size_t n)
{
	size_t i;
	for (i = 0; i < n; i++)
		if (p[i])
			return 0;
	return 1;
}

static void report(long step, const char *what)
{
	h_put("  at step ");
	h_put_dec(step);
	h_put(": ");
	h_put(what);
	h_put("\n");
}

/* One operation on a random slot; returns 0 if a call failed. */
static int step_once(long step)
{
	struct slot *s = &slot[rng() % slots];
	unsigned r = rng() % 8;
	size_t n;

	if (!s->p) {
		n = random_size();
		s->tag = rng();
		if (r < 5) {
			s->p = malloc(n);
		} else if (r < 7) {
			s->p = calloc(1 + n % 7, n / (1 + n % 7) + 1);
			n = (1 + n % 7) * (n / (1 + n % 7) + 1);
			if (s->p && !zero_filled(s->p, n)) {
				report(step, "calloc did not zero its block");
				return 0;
			}
		} else {
			s->p = realloc(0, n);
		}
		if (!s->p) {
			report(step, "an allocation failed");
			return 0;
		}
		s->size = n;
		fill(s, 0);
		return 1;
	}
	if (r < 4) {
		free(s->p);
		s->p = 0;
		return 1;
	}
	if (r < 5) {
		CHECK(realloc(s->p, 0) == 0);
		s->p = 0;
		return 1;
	}
	/* Grow or shrink, by a little or to a size of any class. */
	n = r < 7 ? random_size() : s->size + rng() % 64 - (s->size > 64 ? 32 : 0);
	if (n == 0)
		n = 1;
	{
		unsigned char *q = realloc(s->p, n);
		size_t kept = n < s->size ? n : s->size;
		if (!q) {
			report(step, "realloc failed");
			return 0;
		}
		s->p = q;
		s->size = kept;
		if (!intact(s)) {
			report(step, "realloc lost the contents");
			return 0;
		}
		s->size = n;
		fill(s, kept);
	}
	return 1;
}

int main(void)
{
	long step;
	int i;

	for (step = 0; step < steps; step++) {
		if (!step_once(step))
			break;
		nlive = 0;
		for (i = 0; i < slots; i++)
			if (slot[i].p)
				live[nlive++] = slot[i].p;
		if (!heap_sound(live, nlive)) {
			report(step, heap_fault);
			CHECK(0);
			break;
		}
		for (i = 0; i < slots; i++) {
			if (slot[i].p && !intact(&slot[i])) {
				report(step, "a live block changed");
				CHECK(0);
				step = steps;
				break;
			}
		}
	}
	CHECK_EQ(step, steps);
	/* With everything freed, nothing stays mapped. */
	for (i = 0; i < slots; i++)
		free(slot[i].p);
	CHECK_HEAP(live, 0);
	CHECK(heap_is_empty());
	return test_end();
}
