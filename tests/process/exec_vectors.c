/* What a program started by the exec family sees: its argument vector
 * and its environment, for the vector and list forms, with and without
 * a PATH search.  The started program prints them: under qemu-user the
 * host's printf (the arguments after its format) and env; elsewhere this
 * test program itself, which plays both when started as "printf %s|" or
 * as "env", so that the system-test kernel runs it with nothing of the
 * host's.  A list longer than the list forms take fails with E2BIG. */
#include "exec_fixture.h"
#include <errno.h>
#include <stdlib.h>
#include <unistd.h>

static char printf_probe[160] = "/usr/bin/printf", env_probe[160] = "/usr/bin/env";
static char search_path[200], path_entry[210];

/* As printf "%s|" ARGS... and as env, on standard output. */
static int probe_main(int argc, char **argv)
{
	int i;
	if (argc >= 2 && strcmp(argv[1], "%s|") == 0) {
		for (i = 2; i < argc; i++) {
			write(1, argv[i], strlen(argv[i]));
			write(1, "|", 1);
		}
		return 0;
	}
	for (i = 0; environ[i]; i++) {
		write(1, environ[i], strlen(environ[i]));
		write(1, "\n", 1);
	}
	return 0;
}

/* 125 arguments after "%s|", and their printed form: with arg0, "%s|" and
 * the null, a vector of 128, the longest the list forms take. */
#define X5 "x", "x", "x", "x", "x"
#define X25 X5, X5, X5, X5, X5
#define X125 X25, X25, X25, X25, X25
#define O5 "x|x|x|x|x|"
#define O25 O5 O5 O5 O5 O5
#define O125 O25 O25 O25 O25 O25

enum form { EXECV, EXECL, EXECL_MANY, EXECL_LONGEST, EXECLE, EXECLE_EMPTY, EXECV_ENVIRON, EXECVP, EXECLP, EXECVPE, EXECLPE };

static const struct {
	enum form form;
	const char *output;
} cases[] = {
	{EXECV, "a b||-c|"},
	{EXECL, "one|two|three|"},
	{EXECL_MANY, "a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|y|z|"},
	{EXECL_LONGEST, O125},
	{EXECLE, "A=1\nB=x y\n"},
	{EXECLE_EMPTY, ""},
	{EXECV_ENVIRON, "X=1\n"},
	{EXECVP, "z|"},
	{EXECLP, "@PATH\nK=v\n"},
	{EXECVPE, "E=1\n"},
	{EXECLPE, "q|"},
};

static char *const env_ab[] = {"A=1", "B=x y", 0}, *const env_empty[] = {0};
static char *const env_e1[] = {"E=1", 0}, *const env_e2[] = {"E=2", 0};

/* In the child, with standard output on the pipe: returns only when the
 * exec failed. */
static void start(enum form form)
{
	static char *argv_v[] = {"printf", "%s|", "a b", "", "-c", 0}, *argv_env[] = {"env", 0};
	static char *argv_z[] = {"printf", "%s|", "z", 0};
	static char *env_x[] = {"X=1", 0}, *env_search[] = {path_entry, "K=v", 0};

	environ = env_search;
	switch (form) {
	case EXECV: execv(printf_probe, argv_v); break;
	case EXECL: execl(printf_probe, "printf", "%s|", "one", "two", "three", (char *)0); break;
	case EXECL_MANY:
		execl(printf_probe, "printf", "%s|", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
		      "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", (char *)0);
		break;
	case EXECL_LONGEST: execl(printf_probe, "printf", "%s|", X125, (char *)0); break;
	case EXECLE: execle(env_probe, "env", (char *)0, env_ab); break;
	case EXECLE_EMPTY: execle(env_probe, "env", (char *)0, env_empty); break;
	case EXECV_ENVIRON: environ = env_x; execv(env_probe, argv_env); break;
	case EXECVP: execvp(PROBE, argv_z); break;
	case EXECLP: execlp("tinyrt-env", "env", (char *)0); break;
	case EXECVPE: execvpe("tinyrt-env", argv_env, env_e1); break;
	case EXECLPE: execlpe(PROBE, "printf", "%s|", "q", (char *)0, env_e2); break;
	}
}

static void check_case(size_t c)
{
	static char output[4096];
	char want[512], label[24];
	size_t got = 0;
	int fds[2], status = -1;
	pid_t pid;
	ssize_t n;

	if (pipe(fds) < 0) {
		CHECK(0);
		return;
	}
	test_case(test_number(label, sizeof label, "case ", (long long)c));
	pid = fork();
	if (pid == 0) {
		close(fds[0]);
		dup2(fds[1], 1);
		start(cases[c].form);
		h_put("exec failed: ");
		h_put_dec(errno);
		h_put("\n");
		_exit(127);
	}
	close(fds[1]);
	while (got < sizeof output - 1 && (n = read(fds[0], output + got, sizeof output - 1 - got)) > 0)
		got += (size_t)n;
	close(fds[0]);
	output[got] = 0;
	wait4(pid, &status, 0, 0);
	CHECK(EXITED_WITH(status, 0));
	if (strncmp(cases[c].output, "@PATH", 5) == 0) {
		strcpy(want, path_entry);
		strcat(want, cases[c].output + 5);
	} else {
		strcpy(want, cases[c].output);
	}
	CHECK_STR(output, want);
	test_case(0);
}

/* One argument more than the list forms take: E2BIG, and nothing is
 * started (the path names no file, so a start tried would be ENOENT). */
static void test_list_too_long(void)
{
	int status = -1;
	pid_t pid = fork();
	if (pid == 0) {
		execl("/tinyrt-none/printf", "printf", "%s|", X125, "x", (char *)0);
		_exit(errno == E2BIG ? 0 : 1);
	}
	wait4(pid, &status, 0, 0);
	CHECK(EXITED_WITH(status, 0));
	test_case("execlp");
	pid = fork();
	if (pid == 0) {
		execlp("tinyrt-none", "printf", "%s|", X125, "x", (char *)0);
		_exit(errno == E2BIG ? 0 : 1);
	}
	wait4(pid, &status, 0, 0);
	CHECK(EXITED_WITH(status, 0));
	test_case(0);
}

int main(int argc, char **argv)
{
	char link_path[200];
	size_t c;
	ssize_t n;

	if ((argc >= 2 && strcmp(argv[1], "%s|") == 0) || (argc == 1 && strcmp(argv[0], "env") == 0))
		return probe_main(argc, argv);
	if (!under_qemu_user()) {
		/* this very program, by a name that stays right after the exec */
		n = readlink("/proc/self/exe", printf_probe, sizeof printf_probe - 1);
		if (n <= 0)
			return test_skip("/proc/self/exe cannot be read");
		printf_probe[n] = 0;
		strcpy(env_probe, printf_probe);
	}
	if (!fixture_make()) {
		fixture_remove();
		return test_skip("the fixture folder in /tmp could not be made");
	}
	fixture_expand(link_path, sizeof link_path, "@/bin/" PROBE);
	CHECK_EQ(symlink(printf_probe, link_path), 0);
	fixture_expand(link_path, sizeof link_path, "@/bin/tinyrt-env");
	CHECK_EQ(symlink(env_probe, link_path), 0);
	/* the program is in the last of three elements, after a missing
	 * folder and a file that may not be run */
	fixture_expand(search_path, sizeof search_path, "/tinyrt-none:@/noexec:@/bin");
	strcpy(path_entry, "PATH=");
	strcat(path_entry, search_path);

	for (c = 0; c < sizeof cases / sizeof *cases; c++)
		check_case(c);
	test_list_too_long();
	fixture_remove();
	return test_end();
}
