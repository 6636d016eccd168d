/* exit walks the handler list newest first, handing each its status and
 * argument; _exit and _Exit run none.  Records are pushed by hand. */
#include "handler_order.h"
#include <stdlib.h>
#include <tinyrt.h>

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
static void child__Exit_6(void) { three_handlers(); _Exit(6); }
static void child_twice(void) { push(&a, record, "A"); push(&b, record, "A"); exit(2); }
static void child_late(void) { push(&a, record, "A"); push(&b, register_late, "B"); exit(4); }
static void child_reentered(void)
{
	push(&a, record, "A");
	push(&again, exit_again, "E");
	push(&c, record, "C");
	exit(1);
}

int main(void)
{
	expect(child_exit_5, 5, "C5B5A5", "newest first, each with the status");
	expect(child__exit_5, 5, "", "_exit runs no handlers");
	expect(child__Exit_6, 6, "", "_Exit runs no handlers");
	expect(child_twice, 2, "A2A2", "a function registered twice runs twice");
	expect(child_late, 4, "B4A4", "a handler registered during exit does not run");
	expect(child_reentered, 7, "C1E1A7", "exit from a handler goes on with the new status");
	return test_end();
}
