/* glob and globfree over a small tree made for the test: wildcards in
 * every part, hidden names, parts without wildcards, escapes, marks,
 * folders only, the flags that shape the vector, and errors through the
 * callback. */
#include "harness.h"
#include <glob.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static const char *const files[] = {
	"a.c", "b.c", ".hidden.c", "x.h", "we*ird", "sub/one.c", "sub/.two.c", "sub2/three.c", "sub2/x.h",
};

static void make_tree(void)
{
	CHECK_EQ(mkdir("sub", 0700), 0);
	CHECK_EQ(mkdir("sub2", 0700), 0);
	for (size_t i = 0; i < sizeof files / sizeof *files; i++) {
		int fd = open(files[i], O_WRONLY | O_CREAT | O_EXCL, 0600);
		CHECK(fd >= 0);
		close(fd);
	}
	CHECK_EQ(symlink("sub", "link"), 0);
	CHECK_EQ(symlink("nowhere", "dangling"), 0);
	CHECK_EQ(symlink("loop", "loop"), 0);
}

static void remove_tree(void)
{
	for (size_t i = 0; i < sizeof files / sizeof *files; i++)
		unlink(files[i]);
	unlink("link");
	unlink("dangling");
	unlink("loop");
	rmdir("sub");
	rmdir("sub2");
}

/* The names joined by spaces. */
static const char *joined(const glob_t *g)
{
	static char text[512];
	text[0] = 0;
	for (size_t i = 0; i < g->gl_pathc; i++) {
		if (i)
			strcat(text, " ");
		strcat(text, g->gl_pathv[g->gl_offs + i]);
	}
	return text;
}

static const struct glob_case {
	const char *pattern;
	int flags, result;
	const char *names;
} cases[] = {
	{"*.c", 0, 0, "a.c b.c"},
	{"*", 0, 0, "a.c b.c dangling link loop sub sub2 we*ird x.h"},
	{".*", 0, 0, ". .. .hidden.c"},
	{"*/*.c", 0, 0, "link/one.c sub/one.c sub2/three.c"},
	{"*/.*.c", 0, 0, "link/.two.c sub/.two.c"},
	{"su?/[ot]*", 0, 0, "sub/one.c"},
	{"sub*/[[:alpha:]]*.[ch]", 0, 0, "sub/one.c sub2/three.c sub2/x.h"},
	{"*/", 0, 0, "link/ sub/ sub2/"},
	{"s*", GLOB_MARK, 0, "sub/ sub2/"},
	{"*.c", GLOB_MARK, 0, "a.c b.c"},
	{"sub", GLOB_MARK, 0, "sub/"},
	{"sub/one.c", 0, 0, "sub/one.c"},            /* no wildcard: the file is there */
	{"sub//one.c", 0, 0, "sub//one.c"},        /* the slashes as they are */
	{"sub//", 0, 0, "sub//"},
	{"a.c/", 0, GLOB_NOMATCH, ""},               /* a final slash asks for a folder */
	{"[l]oo[p]", 0, 0, "loop"},                  /* a link to itself is a name */
	{"dangling", 0, 0, "dangling"},              /* a link to nothing is there */
	{"sub/none.c", 0, GLOB_NOMATCH, ""},
	{"*.none", 0, GLOB_NOMATCH, ""},
	{"none/*", 0, GLOB_NOMATCH, ""},             /* a missing folder is no error */
	{"a.c/*", 0, GLOB_NOMATCH, ""},              /* nor is a file */
	{"*.none", GLOB_NOCHECK, 0, "*.none"},
	{"we\\*ird", 0, 0, "we*ird"},
	{"we\\*i*", 0, 0, "we*ird"},
	{"we\\*ird", GLOB_NOESCAPE, GLOB_NOMATCH, ""},
	{"x.[h]", 0, 0, "x.h"},
	{"", 0, GLOB_NOMATCH, ""},
};

static int by_name(const void *a, const void *b)
{
	return strcmp(*(char *const *)a, *(char *const *)b);
}

static int error_calls;
static char error_path[64];
static int error_number;
static int stop_on_error;

static int on_error(const char *path, int e)
{
	error_calls++;
	strncpy(error_path, path, sizeof error_path - 1);
	error_number = e;
	return stop_on_error;
}

int main(void)
{
	glob_t g;
	CHECK_EQ(chdir(test_dir()), 0);
	make_tree();

	for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
		const struct glob_case *c = &cases[i];
		test_case(c->pattern);
		CHECK_EQ(glob(c->pattern, c->flags, NULL, &g), c->result);
		CHECK_STR(joined(&g), c->names);
		if (g.gl_pathc)
			CHECK(g.gl_pathv[g.gl_pathc] == NULL);
		globfree(&g);
	}
	test_case(0);

	/* An absolute pattern. */
	CHECK_EQ(glob("/", 0, NULL, &g), 0);
	CHECK_STR(joined(&g), "/");
	globfree(&g);
	char pattern[80];
	strcpy(pattern, test_dir());
	strcat(pattern, "/s*/t*");
	CHECK_EQ(glob(pattern, 0, NULL, &g), 0);
	CHECK_EQ(g.gl_pathc, 1);
	CHECK(g.gl_pathc == 1 && !strcmp(g.gl_pathv[0] + strlen(test_dir()), "/sub2/three.c"));
	globfree(&g);

	/* Null pointers first, then more names after the first ones. */
	g.gl_offs = 2;
	CHECK_EQ(glob("*.c", GLOB_DOOFFS, NULL, &g), 0);
	CHECK(g.gl_pathv[0] == NULL && g.gl_pathv[1] == NULL);
	CHECK_EQ(glob("*.h", GLOB_DOOFFS | GLOB_APPEND, NULL, &g), 0);
	CHECK_EQ(glob("*.none", GLOB_DOOFFS | GLOB_APPEND, NULL, &g), GLOB_NOMATCH);
	CHECK_EQ(glob("s*", GLOB_DOOFFS | GLOB_APPEND | GLOB_MARK, NULL, &g), 0);
	CHECK_STR(joined(&g), "a.c b.c x.h sub/ sub2/");
	CHECK(g.gl_pathv[0] == NULL && g.gl_pathv[1] == NULL && g.gl_pathv[2 + 5] == NULL);
	globfree(&g);

	/* Unsorted: the same names. */
	CHECK_EQ(glob("*", GLOB_NOSORT, NULL, &g), 0);
	CHECK_EQ(g.gl_pathc, 9);
	qsort(g.gl_pathv, g.gl_pathc, sizeof *g.gl_pathv, by_name);
	CHECK_STR(joined(&g), "a.c b.c dangling link loop sub sub2 we*ird x.h");
	globfree(&g);

	/* A link that leads nowhere, or to itself, is no folder to search:
	 * no error. */
	CHECK_EQ(glob("[dls]*/*.c", 0, on_error, &g), 0);
	CHECK_EQ(error_calls, 0);
	CHECK_STR(joined(&g), "link/one.c sub/one.c sub2/three.c");
	globfree(&g);

	/* A folder that cannot be read goes to the callback (the test's own
	 * folder, in a child that may not read it); the callback's nonzero
	 * result, or GLOB_ERR, stops the search with GLOB_ABORTED. */
	remove_tree();
	for (int round = 0; round < 3; round++) {
		pid_t child = fork();
		if (child == 0) {
			if (geteuid() == 0 ? setuid(65534) != 0 : chmod(".", 0) != 0)
				_exit(90);
			stop_on_error = round == 1;
			int r = glob("*.c", round == 2 ? GLOB_ERR : 0, on_error, &g);
			_exit(error_calls != 1 || error_number != EACCES || strcmp(error_path, ".")
				      ? 91
				      : r);
		}
		int status;
		CHECK_EQ(waitpid(child, &status, 0), child);
		test_case(round == 0 ? "go on" : round == 1 ? "stop" : "GLOB_ERR");
		CHECK_EQ(status, (round == 0 ? GLOB_NOMATCH : GLOB_ABORTED) << 8);
		chmod(".", 0700);
	}
	test_case(0);
	return test_end();
}
