/* The environment: first-match lookups on a fixture vector, the rules for
 * names, copies that outlive their entries, the move to a heap vector and
 * its growth (through the library's own cells), and allocation failure
 * that leaves everything as it was. */
#include "harness.h"
#include "memory/heap_walk.h"
#include <errno.h>
#include <stdlib.h>
#include <string.h>

extern char **env_heap_vector;
extern unsigned env_heap_slots;

static unsigned entries(void)
{
	unsigned n = 0;
	while (environ[n])
		n++;
	return n;
}

/* Lookups and removals on a vector the program made, where one name may
 * appear twice: every call acts on the first entry of the name. */
static void test_lookups(void)
{
	static char *fixture[] = {"PATHX=1", "PATH=/a", "AB=1", "A=1", "PATH=/b", "=lead", "E=", "x", 0};
	static const struct {
		const char *name, *value;
	} before[] = {
		{"PATH", "/a"}, {"PAT", 0}, {"PATHX", "1"}, {"PATHXY", 0}, {"A", "1"},
		{"AB", "1"}, {"E", ""}, {"", "lead"}, {"x", 0}, {"NONE", 0},
	}, after[] = {
		{"PATH", "/b"}, {"PATHX", "1"}, {"AB", "1"}, {"A", 0}, {"E", ""},
	};
	char **saved = environ;
	size_t i;

	environ = fixture;
	for (i = 0; i < sizeof before / sizeof *before; i++) {
		test_case(before[i].name);
		CHECK_STR(getenv(before[i].name), before[i].value);
	}
	test_case(0);
	/* a removal closes the gap and uncovers a later entry of the name */
	CHECK_EQ(unsetenv("PATH"), 0);
	CHECK_EQ(unsetenv("A"), 0);
	CHECK_EQ(unsetenv("NONE"), 0);
	for (i = 0; i < sizeof after / sizeof *after; i++) {
		test_case(after[i].name);
		CHECK_STR(getenv(after[i].name), after[i].value);
	}
	test_case(0);
	CHECK_STR(fixture[1], "AB=1");
	CHECK_STR(fixture[2], "PATH=/b");
	CHECK_STR(fixture[5], "x");
	CHECK(fixture[6] == 0);

	environ = 0;
	CHECK(getenv("PATH") == 0);
	CHECK_EQ(unsetenv("PATH"), 0);
	environ = saved;
}

static void test_invalid(void)
{
	static char no_equals[] = "NOEQUALS";
	static const char *const names[] = {"", "A=B", "=", "A="};
	char **saved = environ;
	unsigned n = entries();
	size_t i;

	for (i = 0; i < sizeof names / sizeof *names; i++) {
		test_case(names[i]);
		errno = 0;
		CHECK_FAILS(setenv(names[i], "v", 1), EINVAL);
		errno = 0;
		CHECK_FAILS(unsetenv(names[i]), EINVAL);
	}
	test_case(0);
	errno = 0;
	CHECK_FAILS(setenv(0, "v", 1), EINVAL);
	errno = 0;
	CHECK_FAILS(unsetenv(0), EINVAL);
	errno = 0;
	CHECK_FAILS(putenv(no_equals), EINVAL);
	errno = 0;
	CHECK_FAILS(putenv(0), EINVAL);
	CHECK(environ == saved);
	CHECK_EQ(entries(), n);
	CHECK(getenv("NOEQUALS") == 0);
}

/* Replacement keeps the slot; flag 0 keeps the old value; putenv copies
 * the caller's string; an old value stays readable after its entry is
 * replaced or removed. */
static void test_changes(void)
{
	char buffer[] = "TINYRT_P=B=C";
	const char *old;
	unsigned i, slot;

	CHECK_EQ(setenv("TINYRT_AB", "1", 1), 0);
	CHECK_EQ(setenv("TINYRT_A", "", 1), 0);
	CHECK_STR(getenv("TINYRT_A"), "");
	CHECK_EQ(setenv("TINYRT_A", "1", 0), 0);
	CHECK_STR(getenv("TINYRT_A"), "");

	CHECK_EQ(setenv("TINYRT_A", "old", 1), 0);
	old = getenv("TINYRT_A");
	for (slot = 0; environ[slot] && strncmp(environ[slot], "TINYRT_A=", 9) != 0; slot++)
		;
	CHECK_EQ(setenv("TINYRT_A", "new", 1), 0);
	CHECK_STR(environ[slot], "TINYRT_A=new");
	CHECK_STR(old, "old");
	old = getenv("TINYRT_A");
	CHECK_EQ(unsetenv("TINYRT_A"), 0);
	CHECK(getenv("TINYRT_A") == 0);
	CHECK_STR(old, "new");

	/* the name ends at the first '=' */
	CHECK_EQ(putenv("TINYRT_P=1"), 0);
	CHECK_EQ(putenv(buffer), 0);
	for (i = 0; buffer[i]; i++)
		buffer[i] = 'z';
	CHECK_STR(getenv("TINYRT_P"), "B=C");
	CHECK_STR(getenv("TINYRT_AB"), "1");
	for (i = 0; environ[i]; i++)
		CHECK(environ[i] != buffer);
}

/* From the vector of k entries the process started with: k + 33 slots at
 * the first new name, appends in place up to k + 32 entries, then 2k + 66.
 * After clearenv, the next name makes 33 slots and frees the old vector. */
static void test_growth(void)
{
	static char fixture_a[] = "K0=a", fixture_b[] = "K1=b";
	static char *fixture[] = {fixture_a, fixture_b, 0};
	char name[16] = "TINYRT_G";
	char **kernel_vector = environ, **vector;
	unsigned k = entries(), i;

	CHECK(env_heap_vector == 0);
	CHECK_EQ(env_heap_slots, 0);
	CHECK_EQ(setenv("TINYRT_G", "0", 1), 0);
	CHECK(environ == env_heap_vector && environ != kernel_vector);
	CHECK_EQ(env_heap_slots, k + 33);
	CHECK_STR(environ[k], "TINYRT_G=0");
	CHECK(environ[k + 1] == 0);
	for (i = 0; i < k; i++)
		CHECK(environ[i] == kernel_vector[i]);

	vector = environ;
	for (i = 1; entries() < k + 32; i++) {
		*h_put_decimal(name + 8, i) = 0;
		CHECK_EQ(setenv(name, "v", 0), 0);
	}
	CHECK(environ == vector);
	CHECK_EQ(env_heap_slots, k + 33);
	CHECK_EQ(setenv("TINYRT_G", "replaced", 1), 0); /* a replacement needs no room */
	CHECK_EQ(env_heap_slots, k + 33);
	CHECK_EQ(setenv("TINYRT_GROW", "v", 1), 0);
	CHECK_EQ(env_heap_slots, 2 * k + 66);
	CHECK_EQ(entries(), k + 33);
	CHECK_STR(getenv("TINYRT_G"), "replaced");
	CHECK_STR(getenv("TINYRT_GROW"), "v");

	CHECK_EQ(clearenv(), 0);
	CHECK(environ[0] == 0);
	CHECK(getenv("TINYRT_G") == 0);
	CHECK(heap_sound(0, -1));
	i = (unsigned)heap_blocks_in_use;
	CHECK_EQ(setenv("TINYRT_C", "1", 1), 0);
	CHECK_EQ(env_heap_slots, 33);
	CHECK_EQ(entries(), 1);
	CHECK(heap_sound(0, -1));
	CHECK_EQ(heap_blocks_in_use, i + 1); /* the string and the vector, less the old vector */

	/* a vector the program stored, and a null one, count as they stand */
	environ = fixture;
	CHECK_EQ(setenv("K1", "c", 1), 0);
	CHECK(environ == fixture);
	CHECK_EQ(putenv("K2=d"), 0);
	CHECK_EQ(env_heap_slots, 3 + 32);
	CHECK(environ[0] == fixture_a && environ[2] && environ[3] == 0);
	CHECK_STR(getenv("K1"), "c");
	environ = 0;
	CHECK_EQ(setenv("N", "1", 1), 0);
	CHECK_EQ(env_heap_slots, 33);
	CHECK_STR(environ[0], "N=1");
	CHECK(environ[1] == 0);
}

/* Exhausted memory: the heap's free space used up and no address space
 * left for a new mapping.  keep_one leaves one small block free, room
 * for the entry's string: the vector's growth is what fails, and the
 * block is still free afterwards. */
static void **exhaust(int keep_one)
{
	static void *blocks[1 << 16];
	size_t n = 0;
	reserve_address_space();
	while (n < sizeof blocks / sizeof *blocks - 1 && (blocks[n] = malloc(16)) != 0)
		n++;
	if (keep_one && n)
		free(blocks[--n]);
	blocks[n] = 0;
	return blocks;
}

static void check_unchanged(char **vector, unsigned slots, unsigned n)
{
	CHECK(environ == vector);
	CHECK_EQ(env_heap_slots, slots);
	CHECK_EQ(entries(), n);
	CHECK(getenv("TINYRT_NEW") == 0);
}

static void child_first_growth_fails(void)
{
	char **vector = environ;
	unsigned n = entries();
	exhaust(1);
	errno = 0;
	CHECK_FAILS(setenv("TINYRT_NEW", "v", 1), ENOMEM);
	check_unchanged(vector, 0, n);
	CHECK(env_heap_vector == 0);
	errno = 0;
	CHECK_FAILS(putenv("TINYRT_NEW=v"), ENOMEM);
	check_unchanged(vector, 0, n);
}

static void child_doubling_fails(void)
{
	static char *many[4000];
	char name[16] = "TINYRT_F";
	char **vector;
	unsigned i;

	for (i = 0; i < 3999; i++)
		many[i] = "X=1";
	environ = many;
	for (i = 0; entries() < 3999 + 32; i++) {
		*h_put_decimal(name + 8, i) = 0;
		CHECK_EQ(setenv(name, "v", 1), 0);
	}
	vector = environ;
	CHECK_EQ(env_heap_slots, 4032);
	exhaust(1);
	errno = 0;
	CHECK_FAILS(setenv("TINYRT_NEW", "v", 1), ENOMEM);
	check_unchanged(vector, 4032, 4031);
	CHECK(env_heap_vector == vector);
	/* the failed call took nothing; without that block it fails alike */
	CHECK(malloc(16) != 0);
	errno = 0;
	CHECK_FAILS(setenv("TINYRT_NEW", "v", 1), ENOMEM);
	check_unchanged(vector, 4032, 4031);
	/* removing needs no memory */
	CHECK_EQ(unsetenv("TINYRT_F0"), 0);
	CHECK_EQ(entries(), 4030);
}

/* The vector has room; the string cannot be made. */
static void child_string_fails(void)
{
	char **vector;
	unsigned n;
	CHECK_EQ(setenv("TINYRT_ROOM", "v", 1), 0);
	vector = environ;
	n = entries();
	exhaust(0);
	errno = 0;
	CHECK_EQ(setenv("TINYRT_NEW", "v", 1), -1);
	CHECK_EQ(errno, ENOMEM);
	check_unchanged(vector, env_heap_slots, n);
	errno = 0;
	CHECK_EQ(putenv("TINYRT_NEW=v"), -1);
	CHECK_EQ(errno, ENOMEM);
	check_unchanged(vector, env_heap_slots, n);
	/* a string made before needs no memory */
	CHECK_EQ(setenv("TINYRT_ROOM", "v", 1), 0);
	CHECK_EQ(putenv("TINYRT_ROOM=v"), 0);
	check_unchanged(vector, env_heap_slots, n);
}

/* Each NAME=value is made once: setting it again, by setenv or putenv,
 * installs the string made before, also after the entry was removed.  A
 * program that switches a variable between two values uses no more
 * memory however often it does so, and every value returned stays. */
static void test_reuse(void)
{
	const char *odd, *even;
	long blocks;
	unsigned long i;

	CHECK_EQ(setenv("TINYRT_COUNTER", "1", 1), 0);
	odd = getenv("TINYRT_COUNTER");
	CHECK_EQ(setenv("TINYRT_COUNTER", "2", 1), 0);
	even = getenv("TINYRT_COUNTER");
	CHECK(odd != even);
	CHECK(heap_sound(0, -1));
	blocks = heap_blocks_in_use;
	trace_mark("reuse");
	for (i = 0; i < 400000; i++) {
		setenv("TINYRT_COUNTER", i & 1 ? "1" : "2", 1);
		if (getenv("TINYRT_COUNTER") != (i & 1 ? odd : even)) {
			CHECK(!"the string made before is installed again");
			break;
		}
	}
	trace_mark("reuse-end");
	CHECK_TRACE(trace_between("reuse", "reuse-end"), "mmap2(", 0);
	CHECK(heap_sound(0, -1));
	CHECK_EQ(heap_blocks_in_use, blocks);
	CHECK_STR(odd, "1");
	CHECK_STR(even, "2");

	CHECK_EQ(putenv("TINYRT_COUNTER=1"), 0);
	CHECK(getenv("TINYRT_COUNTER") == odd);
	CHECK_EQ(unsetenv("TINYRT_COUNTER"), 0);
	CHECK_EQ(setenv("TINYRT_COUNTER", "2", 0), 0);
	CHECK(getenv("TINYRT_COUNTER") == even);
	/* the same value under another name, or another value, is another
	 * string */
	CHECK_EQ(setenv("TINYRT_COUNTER2", "2", 1), 0);
	CHECK(getenv("TINYRT_COUNTER2") != even);
	CHECK_EQ(setenv("TINYRT_COUNTER", "22", 1), 0);
	CHECK(getenv("TINYRT_COUNTER") != even);
	CHECK_STR(getenv("TINYRT_COUNTER"), "22");
	CHECK_STR(even, "2");
	CHECK(heap_sound(0, -1));
	CHECK_EQ(heap_blocks_in_use, blocks + 2);
}

int main(void)
{
	CHECK_EQ(EXITED_WITH(run_child(child_first_growth_fails), 0), 1);
	CHECK_EQ(EXITED_WITH(run_child(child_doubling_fails), 0), 1);
	CHECK_EQ(EXITED_WITH(run_child(child_string_fails), 0), 1);
	test_lookups();
	test_invalid();
	test_growth();
	test_changes();
	test_reuse();
	return test_end();
}
