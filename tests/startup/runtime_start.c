/* Start-up on synthetic initial stacks: what runtime_start reads from the
 * argument, environment and auxiliary vectors, and what it leaves in the
 * run-time cells, in cases no command line can make. */
#include "harness.h"
#include <tinyrt.h>

extern char _start[];

static long *stack_in_use;
static int seen_argc;
static char **seen_argv, **seen_envp;

/* main for the synthetic stacks: records what it got, then checks the cells
 * from inside, where they are set. */
static int fake_main(int argc, char **argv, char **envp)
{
	seen_argc = argc;
	seen_argv = argv;
	seen_envp = envp;
	CHECK(argv == (char **)(stack_in_use + 1));
	CHECK(envp == argv + argc + 1);
	CHECK(environ == envp);
	CHECK(argv[argc] == 0);
	return test_failures ? 99 : 3;
}

enum { AT_NULL_ = 0, AT_PAGESZ_ = 6, AT_ENTRY_ = 9, AT_UID_ = 11 };

struct case_ {
	const char *what;
	int argc;
	int envc;
	unsigned long aux[12]; /* (type, value) pairs before AT_NULL */
	int pairs;
	unsigned long want_page_size;
	int want_page_shift;
};

static const struct case_ cases[] = {
	{"page size 4096 gives shift 12", 2, 2, {AT_PAGESZ_, 4096, AT_ENTRY_, 0}, 2, 4096, 12},
	{"argc 0", 0, 1, {AT_PAGESZ_, 4096, AT_ENTRY_, 0}, 2, 4096, 12},
	{"argc 0, no environment", 0, 0, {AT_ENTRY_, 0, AT_PAGESZ_, 65536}, 2, 65536, 16},
	{"AT_PAGESZ twice: the later wins", 1, 1,
	 {AT_PAGESZ_, 4096, AT_UID_, 0, AT_ENTRY_, 0, AT_PAGESZ_, 65536}, 4, 65536, 16},
	{"no AT_PAGESZ", 1, 3, {AT_UID_, 7, AT_ENTRY_, 0}, 2, 0, 63},
	{"unknown types are skipped", 1, 0, {99, 6, 1000, 9, AT_ENTRY_, 0, AT_PAGESZ_, 8192}, 4, 8192, 13},
};

static const struct case_ *current;

static void start_on_synthetic_stack(void)
{
	static long stack[64];
	long *w = stack;
	int i;
	static char *strings[] = {"prog", "arg1", "HOME=/", "A=b", "C=d"};

	*w++ = current->argc;
	for (i = 0; i < current->argc; i++)
		*w++ = (long)strings[i];
	*w++ = 0;
	for (i = 0; i < current->envc; i++)
		*w++ = (long)strings[2 + i];
	*w++ = 0;
	for (i = 0; i < current->pairs; i++) {
		*w++ = (long)current->aux[2 * i];
		*w++ = current->aux[2 * i] == AT_ENTRY_ ? (long)fake_main : (long)current->aux[2 * i + 1];
	}
	*w++ = AT_NULL_;
	*w++ = 0;
	stack_in_use = stack;

	/* The exit handler sees the cells after main returned. */
	runtime_start(stack, 0);
}

static void check_cells(int status, void *arg)
{
	(void)arg;
	CHECK_EQ(status, 3);
	CHECK_EQ(rt_page_size, current->want_page_size);
	CHECK_EQ(rt_page_shift, current->want_page_shift);
	CHECK_EQ(seen_argc, current->argc);
	if (test_failures)
		_exit(98);
}

static struct exit_handler cell_check = {check_cells, 0, 0};

static void run_case(void)
{
	exit_handler_list = &cell_check;
	start_on_synthetic_stack();
}

/* Without a program to call, the image says what it is and ends with 127. */
static unsigned long no_entry_value;

static void start_without_program(void)
{
	static long stack[16];
	static char *prog = "tinyrt";
	long *w = stack;
	*w++ = 1;
	*w++ = (long)prog;
	*w++ = 0;
	*w++ = 0;
	*w++ = AT_PAGESZ_;
	*w++ = 4096;
	if (no_entry_value) {
		*w++ = AT_ENTRY_;
		*w++ = (long)no_entry_value;
	}
	*w++ = AT_NULL_;
	*w++ = 0;
	runtime_start(stack, 0);
}

static void check_refusal(unsigned long entry)
{
	int p[2], status, n;
	char buf[256];
	pid_t pid;

	no_entry_value = entry;
	pipe(p);
	pid = fork();
	if (pid == 0) {
		close(p[0]);
		dup2(p[1], 2);
		start_without_program();
	}
	close(p[1]);
	n = read(p[0], buf, sizeof buf - 1);
	close(p[0]);
	wait4(pid, &status, 0, 0);
	CHECK(EXITED_WITH(status, 127));
	CHECK(n > 0);
	buf[n > 0 ? n : 0] = 0;
	CHECK(h_find(buf, "tinyrt run-time image") != 0);
	CHECK(h_find(buf, "interpreter") != 0);
	CHECK(n > 0 && buf[n - 1] == '\n');
	CHECK(h_find(buf, "\n") == buf + n - 1); /* one line */
}

int main(int argc, char **argv, char **envp)
{
	unsigned i;
	int dummy;

	/* The real start: the vectors are the kernel's, in place on the stack
	 * just above this frame, not copies. */
	CHECK(environ == envp);
	CHECK(envp == argv + argc + 1);
	CHECK((char *)argv > (char *)&dummy);
	CHECK((char *)argv - (char *)&dummy < 64 * 1024);
	CHECK(rt_page_size == 4096 || rt_page_size == 65536);
	CHECK_EQ(1UL << rt_page_shift, rt_page_size);

	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		int status;
		current = &cases[i];
		test_case(current->what);
		status = run_child(run_case);
		if (!EXITED_WITH(status, 3))
			CHECK_EQ(status, 3 << 8);
	}
	test_case(0);

	check_refusal(0);                       /* no AT_ENTRY at all */
	check_refusal((unsigned long)_start);   /* the image run as the program */
	return test_end();
}
