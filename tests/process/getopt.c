/* Option parsing: a table of vectors and option strings (and long tables),
 * each with the results of every call and optind, optarg and optopt after
 * it, for getopt, getopt_long and getopt_long_only; then where a scan goes
 * on when optind, the vector or the option string change between calls.
 * The comparison with GNU libc is getopt_glibc.sh. */
#include "harness.h"
#include <getopt.h>
#include <unistd.h>

#define KEEP ((const char *)1) /* optarg not written by the call */
#define KEEP_OPT 0x55 /* optopt never written in the case */
#define MAX_ARGS 10
#define MAX_STEPS 6

static int flag_cell;

static const struct option long_table[] = {
	{"verbose", no_argument, 0, 'v'},
	{"flag", no_argument, &flag_cell, 7},
	{"file", required_argument, 0, 'f'},
	{"color", optional_argument, 0, 'c'},
	{"verbose-all", no_argument, 0, 'V'},
	{0, 0, 0, 0},
};

struct step {
	int result, optind;
	const char *optarg;
	int optopt, longindex;
};

enum { SHORT, LONG, LONG_ONLY };

static const struct {
	const char *what;
	int long_form;
	const char *optstring;
	const char *argv[MAX_ARGS];
	struct step steps[MAX_STEPS]; /* up to the first -1 */
} cases[] = {
	{"arguments attached and apart", 0, "ab:", {"p", "-a", "-bfoo", "-b", "bar", "x"},
	 {{'a', 2, KEEP, KEEP_OPT, -2}, {'b', 3, "foo", KEEP_OPT, -2}, {'b', 5, "bar", KEEP_OPT, -2}, {-1, 5, KEEP, KEEP_OPT, -2}}},
	{"grouped letters", 0, "ab", {"p", "-ab"},
	 {{'a', 1, KEEP, KEEP_OPT, -2}, {'b', 2, KEEP, KEEP_OPT, -2}, {-1, 2, KEEP, KEEP_OPT, -2}}},
	{"grouped, the last with its argument", 0, "ab:", {"p", "-abX", "y"},
	 {{'a', 1, KEEP, KEEP_OPT, -2}, {'b', 2, "X", KEEP_OPT, -2}, {-1, 2, KEEP, KEEP_OPT, -2}}},
	{"a non-option first", 0, "a", {"p", "file", "-a"}, {{-1, 1, KEEP, KEEP_OPT, -2}}},
	{"-- is consumed", 0, "a", {"p", "--", "-a"}, {{-1, 2, KEEP, KEEP_OPT, -2}}},
	{"a lone - is not", 0, "a", {"p", "-", "-a"}, {{-1, 1, KEEP, KEEP_OPT, -2}}},
	{"an empty element", 0, "a", {"p", "", "-a"}, {{-1, 1, KEEP, KEEP_OPT, -2}}},
	{"no elements", 0, "a", {"p"}, {{-1, 1, KEEP, KEEP_OPT, -2}}},
	{"unknown letter", 0, "a", {"p", "-z", "-a"},
	 {{'?', 2, KEEP, 'z', -2}, {'a', 3, KEEP, 'z', -2}, {-1, 3, KEEP, 'z', -2}}},
	{"unknown letter, leading colon", 0, ":a", {"p", "-zx"},
	 {{'?', 1, KEEP, 'z', -2}, {'?', 2, KEEP, 'x', -2}, {-1, 2, KEEP, 'x', -2}}},
	{"a colon is never a letter", 0, "a:", {"p", "-:"}, {{'?', 2, KEEP, ':', -2}, {-1, 2, KEEP, ':', -2}}},
	{"a leading + stops at the first operand", 0, "+ab", {"p", "-a", "x", "-b"},
	 {{'a', 2, KEEP, KEEP_OPT, -2}, {-1, 2, KEEP, KEEP_OPT, -2}}},
	{"a leading + is no letter", 0, "+a", {"p", "-+"}, {{'?', 2, KEEP, '+', -2}, {-1, 2, KEEP, '+', -2}}},
	{"a leading - returns each operand as 1", 0, "-ab:", {"p", "x", "-a", "y", "-b", "z", "w", "--", "-a"},
	 {{1, 2, "x", KEEP_OPT, -2}, {'a', 3, "x", KEEP_OPT, -2}, {1, 4, "y", KEEP_OPT, -2}, {'b', 6, "z", KEEP_OPT, -2},
	  {1, 7, "w", KEEP_OPT, -2}, {-1, 8, "w", KEEP_OPT, -2}}},
	{"a leading -: a lone - is an operand", 0, "-a", {"p", "-", "-a", "-z"},
	 {{1, 2, "-", KEEP_OPT, -2}, {'a', 3, "-", KEEP_OPT, -2}, {'?', 4, "-", 'z', -2}, {-1, 4, "-", 'z', -2}}},
	{"a leading - is no letter", 0, "-a", {"p", "--x"}, {{'?', 1, KEEP, '-', -2}, {'?', 2, KEEP, 'x', -2}, {-1, 2, KEEP, 'x', -2}}},
	{"a colon after a leading +", 0, "+:b:", {"p", "-b"}, {{':', 2, KEEP, 'b', -2}, {-1, 2, KEEP, 'b', -2}}},
	{"a colon after a leading -", 0, "-:b:", {"p", "x", "-b"}, {{1, 2, "x", KEEP_OPT, -2}, {':', 3, "x", 'b', -2}, {-1, 3, "x", 'b', -2}}},
	{"optional argument: attached only", 0, "a::b", {"p", "-a", "-b", "-afoo", "-ba", "x"},
	 {{'a', 2, 0, KEEP_OPT, -2}, {'b', 3, 0, KEEP_OPT, -2}, {'a', 4, "foo", KEEP_OPT, -2}, {'b', 4, "foo", KEEP_OPT, -2},
	  {'a', 5, 0, KEEP_OPT, -2}, {-1, 5, 0, KEEP_OPT, -2}}},
	{"optional argument: the next -e is no suffix", 0, "i::e:", {"p", "-i", "-e", "s/a/b/", "f"},
	 {{'i', 2, 0, KEEP_OPT, -2}, {'e', 4, "s/a/b/", KEEP_OPT, -2}, {-1, 4, "s/a/b/", KEEP_OPT, -2}}},
	{"optional argument: a suffix", 0, "i::e:", {"p", "-i.bak", "f"}, {{'i', 2, ".bak", KEEP_OPT, -2}, {-1, 2, ".bak", KEEP_OPT, -2}}},
	{"the same string twice", 0, "a:b", {"p", "-ab", "-ab"},
	 {{'a', 2, "b", KEEP_OPT, -2}, {'a', 3, "b", KEEP_OPT, -2}, {-1, 3, "b", KEEP_OPT, -2}}},
	{"missing argument", 0, "ab:", {"p", "-b"}, {{'?', 2, KEEP, 'b', -2}, {-1, 2, KEEP, 'b', -2}}},
	{"missing argument, leading colon", 0, ":ab:", {"p", "-ab"},
	 {{'a', 1, KEEP, KEEP_OPT, -2}, {':', 2, KEEP, 'b', -2}, {-1, 2, KEEP, 'b', -2}}},
	{"an argument that looks like an option", 0, "b:", {"p", "-b", "-x", "-b", "--", "y"},
	 {{'b', 3, "-x", KEEP_OPT, -2}, {'b', 5, "--", KEEP_OPT, -2}, {-1, 5, KEEP, KEEP_OPT, -2}}},
	{"getopt reads --foo as letters", 0, "a", {"p", "--foo"},
	 {{'?', 1, KEEP, '-', -2}, {'?', 1, KEEP, 'f', -2}, {'?', 1, KEEP, 'o', -2}, {'?', 2, KEEP, 'o', -2}, {-1, 2, KEEP, 'o', -2}}},

	{"long, no argument", 1, "ab:", {"p", "--verbose", "--verbose-all"},
	 {{'v', 2, KEEP, KEEP_OPT, 0}, {'V', 3, KEEP, KEEP_OPT, 4}, {-1, 3, KEEP, KEEP_OPT, 4}}},
	{"long, no abbreviations", 1, "ab:", {"p", "--verb"}, {{'?', 2, KEEP, KEEP_OPT, -2}, {-1, 2, KEEP, KEEP_OPT, -2}}},
	{"long, a value where none is taken", 1, "ab:", {"p", "--verbose=1"},
	 {{'?', 2, KEEP, KEEP_OPT, 0}, {-1, 2, KEEP, KEEP_OPT, 0}}},
	{"long, through the flag", 1, "", {"p", "--flag"}, {{0, 2, KEEP, KEEP_OPT, 1}, {-1, 2, KEEP, KEEP_OPT, 1}}},
	{"long, required argument", 1, "", {"p", "--file=x", "--file", "y", "--file=", "--file", "--verbose"},
	 {{'f', 2, "x", KEEP_OPT, 2}, {'f', 4, "y", KEEP_OPT, 2}, {'f', 5, "", KEEP_OPT, 2},
	  {'f', 7, "--verbose", KEEP_OPT, 2}, {-1, 7, "--verbose", KEEP_OPT, 2}}},
	{"long, required argument missing", 1, "", {"p", "--file"}, {{'?', 2, 0, 'f', 2}, {-1, 2, 0, 'f', 2}}},
	{"long, required argument missing, leading colon", 1, ":", {"p", "--file"}, {{':', 2, 0, 'f', 2}, {-1, 2, 0, 'f', 2}}},
	{"long, required argument missing, - then colon", 1, "-:", {"p", "x", "--file"},
	 {{1, 2, "x", KEEP_OPT, -2}, {':', 3, 0, 'f', 2}, {-1, 3, 0, 'f', 2}}},
	{"long, an unknown name leaves optopt", 1, ":", {"p", "--nothing"}, {{'?', 2, KEEP, KEEP_OPT, -2}, {-1, 2, KEEP, KEEP_OPT, -2}}},
	{"long, optional argument", 1, "", {"p", "--color", "--color=red", "--color", "x"},
	 {{'c', 2, 0, KEEP_OPT, 3}, {'c', 3, "red", KEEP_OPT, 3}, {'c', 4, 0, KEEP_OPT, 3}, {-1, 4, 0, KEEP_OPT, 3}}},
	{"long and short mixed", 1, "ab:", {"p", "-a", "--verbose", "-bX", "-z", "--", "-a"},
	 {{'a', 2, KEEP, KEEP_OPT, -2}, {'v', 3, KEEP, KEEP_OPT, 0}, {'b', 4, "X", KEEP_OPT, 0},
	  {'?', 5, "X", 'z', 0}, {-1, 6, "X", 'z', 0}}},
	{"a single dash never starts a long option", 1, "", {"p", "-verbose"}, {{'?', 1, KEEP, 'v', -2}}},

	{"long only: a single dash", 2, "ab:", {"p", "-verbose", "-file=x", "-file", "y", "-a", "-bz"},
	 {{'v', 2, KEEP, KEEP_OPT, 0}, {'f', 3, "x", KEEP_OPT, 2}, {'f', 5, "y", KEEP_OPT, 2}, {'a', 6, "y", KEEP_OPT, 2},
	  {'b', 7, "z", KEEP_OPT, 2}, {-1, 7, "z", KEEP_OPT, 2}}},
	{"long only: letters where no long name is", 2, "abc", {"p", "-c", "-ab", "-color", "-zz"},
	 {{'c', 2, KEEP, KEEP_OPT, -2}, {'a', 2, KEEP, KEEP_OPT, -2}, {'b', 3, KEEP, KEEP_OPT, -2}, {'c', 4, 0, KEEP_OPT, 3},
	  {'?', 5, 0, KEEP_OPT, 3}, {-1, 5, 0, KEEP_OPT, 3}}},
	{"long only: two dashes too", 2, "", {"p", "--verbose", "--", "-a"}, {{'v', 2, KEEP, KEEP_OPT, 0}, {-1, 3, KEEP, KEEP_OPT, 0}}},
	{"long only: a missing argument", 2, ":", {"p", "-file"}, {{':', 2, 0, 'f', 2}, {-1, 2, 0, 'f', 2}}},
};

static int same(const char *a, const char *b)
{
	while (*a && *a == *b)
		a++, b++;
	return *a == *b;
}

static void check_case(int c)
{
	char *argv[MAX_ARGS + 1];
	static char sentinel[] = "sentinel";
	int argc = 0, s, longindex = -2;

	test_case(cases[c].what);
	while (argc < MAX_ARGS && cases[c].argv[argc]) {
		argv[argc] = (char *)cases[c].argv[argc];
		argc++;
	}
	argv[argc] = 0;
	test_case(cases[c].what);
	optind = 0;
	optarg = sentinel;
	optopt = KEEP_OPT;
	flag_cell = 0;
	for (s = 0; s < MAX_STEPS && cases[c].steps[s].optind; s++) {
		const struct step *want = &cases[c].steps[s];
		const char *before = optarg;
		int got = cases[c].long_form == LONG ? getopt_long(argc, argv, cases[c].optstring, long_table, &longindex)
			  : cases[c].long_form == LONG_ONLY
			      ? getopt_long_only(argc, argv, cases[c].optstring, long_table, &longindex)
			      : getopt(argc, argv, cases[c].optstring);
		CHECK_EQ(got, want->result);
		CHECK_EQ(optind, want->optind);
		if (want->optarg == KEEP)
			CHECK(optarg == before);
		else
			CHECK_STR(optarg, want->optarg);
		CHECK_EQ(optopt, want->optopt);
		if (cases[c].long_form)
			CHECK_EQ(longindex, want->longindex);
		if (got == -1)
			break;
	}
	if (cases[c].long_form)
		CHECK_EQ(flag_cell, same(cases[c].argv[1], "--flag") ? 7 : 0);
	test_case(0);
}

/* optind says where a scan goes on.  The place inside a group of letters
 * holds only while the scan goes on from where it stopped: the same
 * vector, the element optind names.  optind 0 starts afresh, and so does
 * optind 1 on another vector; another option string, or the other
 * routine, goes on from optind.  A null longindex is allowed. */
static void test_where_a_scan_goes_on(void)
{
	char *argv[] = {"p", "-ab", "-c", 0}, *other[] = {"q", "-c", 0};
	char *sub[] = {"git", "-v", "commit", "-a", "-m", "msg", "file", 0};
	char buffer[] = "-ab", *buffers[] = {"p", buffer, 0};

	/* a whole scan, then optind 1: from the start */
	optind = 0;
	CHECK_EQ(getopt(3, argv, "abc"), 'a');
	CHECK_EQ(getopt(3, argv, "abc"), 'b');
	CHECK_EQ(getopt(3, argv, "abc"), 'c');
	CHECK_EQ(getopt(3, argv, "abc"), -1);
	optind = 1;
	CHECK_EQ(getopt(3, argv, "abc"), 'a');
	CHECK_EQ(optind, 1);
	/* the group goes on, through the other routines as well */
	CHECK_EQ(getopt_long(3, argv, "abc", long_table, 0), 'b');
	CHECK_EQ(optind, 2);
	CHECK_EQ(getopt_long_only(3, argv, "abc", long_table, 0), 'c');
	CHECK_EQ(optind, 3);

	/* optind moved while inside a group: the element it names */
	optind = 0;
	CHECK_EQ(getopt(3, argv, "abc"), 'a');
	optind = 2;
	CHECK_EQ(getopt(3, argv, "abc"), 'c');
	CHECK_EQ(optind, 3);
	optind = 1;
	CHECK_EQ(getopt(3, argv, "abc"), 'a'); /* the group's place is gone */
	/* optind 0 inside a group starts afresh */
	optind = 0;
	CHECK_EQ(getopt(3, argv, "abc"), 'a');
	CHECK_EQ(optind, 1);
	/* so does optind 1 on another vector */
	optind = 1;
	CHECK_EQ(getopt(2, other, "abc"), 'c');
	CHECK_EQ(optind, 2);

	/* another option string goes on from optind */
	optind = 0;
	CHECK_EQ(getopt(3, argv, "abc"), 'a');
	CHECK_EQ(getopt(3, argv, "abc"), 'b');
	CHECK_EQ(getopt(3, argv, "c"), 'c');
	CHECK_EQ(getopt(3, argv, "c"), -1);
	CHECK_EQ(optind, 3);
	/* a sub-command: its own options after the one optind is moved past */
	optind = 0;
	CHECK_EQ(getopt(7, sub, "v"), 'v');
	CHECK_EQ(getopt(7, sub, "v"), -1);
	CHECK_EQ(optind, 2);
	optind = 3;
	CHECK_EQ(getopt(7, sub, "am:"), 'a');
	CHECK_EQ(getopt(7, sub, "am:"), 'm');
	CHECK_STR(optarg, "msg");
	CHECK_EQ(getopt(7, sub, "am:"), -1);
	CHECK_EQ(optind, 6);

	/* a buffer parsed again: its letters from the first, although the
	 * last scan ended on an argument inside it */
	optind = 0;
	CHECK_EQ(getopt(2, buffers, "a:b"), 'a');
	CHECK_STR(optarg, "b");
	CHECK_EQ(getopt(2, buffers, "a:b"), -1);
	optind = 1;
	CHECK_EQ(getopt(2, buffers, "a:b"), 'a');
	CHECK_STR(optarg, "b");

	/* optind past the count: the scan is over, optind stays */
	optind = 4;
	CHECK_EQ(getopt(3, argv, "abc"), -1);
	CHECK_EQ(optind, 4);
}

/* Only the first argc elements are read: elements past the count are not
 * options or arguments, and a vector of just argc pointers (ending at a
 * guard page) is never read past its end.  A scan that ends at the count
 * stays ended: optind is not taken past it, which would start over. */
static void test_count_bounds(void)
{
	static const struct {
		const char *what;
		int long_form;
		const char *optstring;
		const char *argv[3]; /* the count is 2: argv[2] lies past it */
		int results[3];
		int optopt;
	} bounds[] = {
		{"letters past the count", 0, "ab", {"p", "-a", "-b"}, {'a', -1}, KEEP_OPT},
		{"an argument past the count", 0, "o:", {"p", "-o", "x"}, {'?', -1}, 'o'},
		{"a long argument past the count", 1, "", {"p", "--file", "x"}, {'?', -1}, 'f'},
	};
	size_t b;
	int guarded, s;

	for (b = 0; b < sizeof bounds / sizeof *bounds; b++)
		for (guarded = 0; guarded < 2; guarded++) {
			char *open_vector[4], **argv = open_vector;
			test_case(bounds[b].what);
			if (guarded)
				argv = (char **)guard_tail(2 * sizeof *argv);
			for (s = 0; s < (guarded ? 2 : 3); s++)
				argv[s] = (char *)bounds[b].argv[s];
			if (!guarded)
				argv[3] = 0;
			optind = 0;
			optopt = KEEP_OPT;
			for (s = 0; s < 3; s++) {
				int got = bounds[b].long_form ? getopt_long(2, argv, bounds[b].optstring, long_table, 0)
							      : getopt(2, argv, bounds[b].optstring);
				CHECK_EQ(got, bounds[b].results[s]);
				if (got == -1 || got != bounds[b].results[s])
					break;
			}
			CHECK_EQ(optind, 2);
			CHECK_EQ(optopt, bounds[b].optopt);
			if (bounds[b].long_form)
				CHECK(optarg == 0);
		}
	test_case(0);
}

/* opterr starts at 1, as programs expect, and whatever it holds no call
 * writes anything: an unknown letter and a missing argument, with opterr
 * 1 and 0, make no system call at all. */
static void test_no_messages(void)
{
	char *argv[] = {"prog", "-z", "-b", 0};
	int e;
	CHECK_EQ(opterr, 1);
	for (e = 1; e >= 0; e--) {
		opterr = e;
		optind = 1;
		trace_mark("quiet");
		CHECK_EQ(getopt(3, argv, "b:"), '?');
		CHECK_EQ(getopt(3, argv, "b:"), '?');
		trace_mark("quiet-end");
		CHECK_EQ(optopt, 'b');
		CHECK_TRACE(trace_between("quiet", "quiet-end"), "write(", 0);
	}
}

int main(void)
{
	int c;
	CHECK_EQ(optind, 0);
	for (c = 0; c < (int)(sizeof cases / sizeof *cases); c++)
		check_case(c);
	test_where_a_scan_goes_on();
	test_count_bounds();
	test_no_messages();
	return test_end();
}
