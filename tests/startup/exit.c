/* exit walks the handler list newest first, handing each its status and
 * argument; _exit runs none.  Records are pushed by hand. */
#include "harness.h"
#include <stdlib.h>
#include <tinyrt.h>

static int order_pipe[2];

static void record(int status, void *arg)
{
	char c[2] = {*(const char *)arg, (char)('0' + status)};
	write(order_pipe[1], c, 2);
}

static void push(struct exit_handler *r, void (*fn)(int, void *), void *arg)
{
	r->handler = fn;
	r->argument = arg;
	r->next = exit_handler_list;
	exit_handler_list = r;
}

static struct exit_handler a, b, c, again, late;

/* Registers one more record while exit runs: it lands ahead of where the
 * walk began and must not run. */
static void register_late(int status, void *arg)
{
	record(status, arg);
	push(&late, record, "L");
}

/* A handler that calls exit: the walk goes on with the new status. */
static void exit_again(int status, void *arg)
{
	record(status, arg);
	exit(7);
}

static void three_handlers(void)
{
	push(&a, record, "A");
	push(&b, record, "B");
	push(&c, record, "C");
}

static void child_exit_5(void) { three_handlers(); exit(5); }
static void child__exit_5(void) { three_handlers(); _exit(5); }
static void child_twice(void) { push(&a, record, "A"); push(&b, record, "A"); exit(2); }
static void child_late(void) { push(&a, record, "A"); push(&b, register_late, "B"); exit(4); }
static void child_reentered(void)
{
	push(&a, record, "A");
	push(&again, exit_again, "E");
	push(&c, record, "C");
	exit(1);
}

static void expect(void (*child)(void), int status, const char *order, const char *what)
{
	char buf[64];
	int n, st, failures = test_failures;
	pipe(order_pipe);
	st = run_child(child);
	close(order_pipe[1]);
	n = read(order_pipe[0], buf, sizeof buf);
	close(order_pipe[0]);
	CHECK(EXITED_WITH(st, status));
	CHECK_MEM(buf, order, n < 0 ? 0 : (size_t)n);
	CHECK_EQ(n, h_len(order));
	if (test_failures != failures)
		test_note(what);
}

int main(void)
{
	expect(child_exit_5, 5, "C5B5A5", "newest first, each with the status");
	expect(child__exit_5, 5, "", "_exit runs no handlers");
	expect(child_twice, 2, "A2A2", "a function registered twice runs twice");
	expect(child_late, 4, "B4A4", "a handler registered during exit does not run");
	expect(child_reentered, 7, "C1E1A7", "exit from a handler goes on with the new status");
	return test_end();
}
