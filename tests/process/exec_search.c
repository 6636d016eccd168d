/* The PATH search of execvp and its kin, by searches that find nothing to
 * run: the candidates in the system-call trace, in order, and the error
 * left at the end (ENOENT, EACCES, ENOTDIR from the fixture folder), the
 * search stopping at ENOEXEC, candidates too long for the buffer skipped.
 * With PATH unset the search leaves the current directory out: run from
 * the folder whose tinyrt-probe fails with ENOEXEC, it still ends with
 * ENOENT.  On the system-test kernel there is no trace; the results still
 * count. */
#include "exec_fixture.h"
#include <errno.h>
#include <stdlib.h>
#include <unistd.h>

#define NO_PATH "(unset)"
#define MAX_CANDIDATES 4

/* "<4096>" and "<4095>" in a PATH stand for an element that makes the
 * candidate of tinyrt-probe 4096 or 4095 bytes long. */
static const struct {
	const char *path;
	const char *candidates[MAX_CANDIDATES];
	int error;
} cases[] = {
	{NO_PATH, {"/bin/" PROBE, "/usr/bin/" PROBE}, ENOENT},
	{"", {PROBE}, ENOENT},
	{":/bin/", {PROBE, "/bin/" PROBE}, ENOENT},
	{"/tinyrt-none::/x/:", {"/tinyrt-none/" PROBE, PROBE, "/x/" PROBE, PROBE}, ENOENT},
	{"@/noexec", {"@/noexec/" PROBE}, EACCES},
	{"/tinyrt-none:@/noexec:/tinyrt-none2", {"/tinyrt-none/" PROBE, "@/noexec/" PROBE, "/tinyrt-none2/" PROBE}, ENOENT},
	{"@/file:@/dir", {"@/file/" PROBE, "@/dir/" PROBE}, EACCES},
	{"@/dir:@/file", {"@/dir/" PROBE, "@/file/" PROBE}, ENOTDIR},
	{"@/bad:@/noexec:/bin", {"@/bad/" PROBE}, ENOEXEC},
	{"<4096>:/tinyrt-none", {"/tinyrt-none/" PROBE}, ENOENT},
	{"@/noexec:<4096>", {"@/noexec/" PROBE}, EACCES},
	{"<4096>", {0}, ENOENT},
	{"<4095>", {"<4095>/" PROBE}, ENOENT},
};

static char path_value[8192];

/* An element of folders named x, as long as a candidate of `total` bytes needs. */
static void long_element(char *out, size_t total)
{
	size_t n = total - strlen("/" PROBE), i;
	for (i = 0; i < n; i++)
		out[i] = (n - i) & 1 ? 'x' : '/'; /* x/x/...x: it ends in no '/' */
	out[n] = 0;
}

static void expand(char *out, size_t size, const char *text)
{
	const char *mark = strstr(text, "<409");
	if (mark) {
		char part[256];
		size_t lead = (size_t)(mark - text);
		memcpy(part, text, lead);
		part[lead] = 0;
		fixture_expand(out, size, part);
		long_element(out + strlen(out), mark[4] == '6' ? 4096 : 4095);
		fixture_expand(part, sizeof part, mark + 6);
		strcat(out, part);
		return;
	}
	fixture_expand(out, size, text);
}

/* The execve lines of the stretch, in order, one per candidate. */
static void check_candidates(const char *trace, int c)
{
	char want[8192];
	const char *at = trace;
	int n;
	if (!trace_available())
		return;
	for (n = 0; n < MAX_CANDIDATES && cases[c].candidates[n]; n++) {
		char needle[8300] = "execve(\"";
		expand(want, sizeof want, cases[c].candidates[n]);
		strcat(needle, want);
		strcat(needle, "\",");
		at = h_find(at, needle);
		CHECK(at != 0);
		if (!at) {
			h_put("  missing or out of order: ");
			h_put(needle);
			h_put("\n");
			return;
		}
		at++;
	}
	CHECK_TRACE(trace, "execve(", n);
}

static void test_search(void)
{
	char *argv[] = {PROBE, 0}, *envp[] = {"TINYRT=1", 0};
	size_t c;
	for (c = 0; c < sizeof cases / sizeof *cases; c++) {
		int result, error, here = -1;
		char mark[16] = "search";
		test_case(cases[c].path);
		*h_put_decimal(mark + 6, c) = 0;
		if (cases[c].path == (const char *)NO_PATH) {
			char bad[160];
			unsetenv("PATH");
			fixture_expand(bad, sizeof bad, "@/bad");
			here = open(".", O_RDONLY | O_DIRECTORY);
			CHECK(here >= 0);
			CHECK_EQ(chdir(bad), 0);
		} else {
			expand(path_value, sizeof path_value, cases[c].path);
			setenv("PATH", path_value, 1);
		}
		trace_mark(mark);
		errno = 0;
		/* the list and vector forms, with and without an environment,
		 * take the same road */
		switch (c % 4) {
		case 0: result = execvp(PROBE, argv); break;
		case 1: result = execlp(PROBE, PROBE, (char *)0); break;
		case 2: result = execvpe(PROBE, argv, envp); break;
		default: result = execlpe(PROBE, PROBE, (char *)0, envp); break;
		}
		error = errno;
		trace_mark("end");
		if (here >= 0) {
			CHECK_EQ(fchdir(here), 0);
			close(here);
		}
		CHECK_EQ(result, -1);
		CHECK_SAVED_ERRNO(error, cases[c].error);
		check_candidates(trace_between(mark, "end"), (int)c);
	}
	test_case(0);
}

/* A name with a '/' anywhere is run as it stands, never searched; so is
 * an empty name, which names no file. */
static void test_no_search(void)
{
	static const struct {
		const char *file;
		int error;
	} cases[] = {
		{"sub/" PROBE, ENOENT},
		{"@/bad/" PROBE, ENOEXEC},
		{"@/noexec/" PROBE, EACCES},
		{"", ENOENT},
	};
	char *argv[] = {PROBE, 0};
	char file[160], needle[200];
	size_t c;
	setenv("PATH", "/bin:/usr/bin", 1);
	for (c = 0; c < sizeof cases / sizeof *cases; c++) {
		int result, error;
		char mark[16] = "direct";
		test_case(cases[c].file);
		*h_put_decimal(mark + 6, c) = 0;
		fixture_expand(file, sizeof file, cases[c].file);
		trace_mark(mark);
		errno = 0;
		result = c & 1 ? execlp(file, PROBE, (char *)0) : execvp(file, argv);
		error = errno;
		trace_mark("end");
		CHECK_EQ(result, -1);
		CHECK_SAVED_ERRNO(error, cases[c].error);
		strcpy(needle, "execve(\"");
		strcat(needle, file);
		strcat(needle, "\",");
		CHECK_TRACE(trace_between(mark, "end"), needle, 1);
		CHECK_TRACE(trace_between(mark, "end"), "execve(", 1);
	}
	test_case(0);
}

int main(void)
{
	if (!fixture_make()) {
		fixture_remove();
		return test_skip("the fixture folder in /tmp could not be made");
	}
	test_search();
	test_no_search();
	fixture_remove();
	return test_end();
}
