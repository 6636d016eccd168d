/* atexit and on_exit: the handlers that exit runs, newest first, each with
 * the status and its argument (null for atexit's); a function registered
 * twice runs twice; a registration that finds no memory returns -1 and
 * leaves the handlers registered before it to run. */
#include "handler_order.h"
#include <errno.h>
#include <stdlib.h>
#include <tinyrt.h>

static void plain(void) { write(order_pipe[1], "P", 1); }

static void child_order(void)
{
	CHECK_EQ(on_exit(record, "A"), 0);
	CHECK_EQ(on_exit(record, "B"), 0);
	CHECK_EQ(atexit(plain), 0);
	CHECK_EQ(on_exit(record, "C"), 0);
	exit(test_failures ? 9 : 5);
}

/* An atexit handler is called like any other, with (status, null). */
static void child_atexit_arguments(void)
{
	CHECK_EQ(atexit((void (*)(void))record), 0);
	exit(test_failures ? 9 : 3);
}

static void child_twice(void)
{
	CHECK_EQ(on_exit(record, "A"), 0);
	CHECK_EQ(on_exit(record, "A"), 0);
	CHECK_EQ(atexit(plain), 0);
	CHECK_EQ(atexit(plain), 0);
	exit(test_failures ? 9 : 2);
}

/* Each registration is one record at the head of exit_handler_list. */
static void child_records(void)
{
	struct exit_handler *before = exit_handler_list, *first, *second;
	CHECK_EQ(on_exit(record, "A"), 0);
	first = exit_handler_list;
	CHECK(first != before && first->handler == record && h_mem_eq(first->argument, "A", 2));
	CHECK(first->next == before);
	CHECK_EQ(atexit(plain), 0);
	second = exit_handler_list;
	CHECK(second->handler == (void (*)(int, void *))plain && second->argument == 0);
	CHECK(second->next == first);
	exit_handler_list = before; /* none of them runs */
	exit(test_failures ? 9 : 0);
}

/* With the address space reserved and the heap's free space used up, the
 * registrations fail, the list stays as it was, and the two handlers
 * registered before still run. */
static void child_out_of_memory(void)
{
	struct exit_handler *head;
	CHECK_EQ(on_exit(record, "A"), 0);
	CHECK_EQ(on_exit(record, "B"), 0);
	head = exit_handler_list;
	reserve_address_space();
	while (malloc(1))
		;
	errno = 0;
	CHECK_FAILS(on_exit(record, "X"), ENOMEM);
	CHECK_EQ(atexit(plain), -1);
	CHECK(exit_handler_list == head);
	exit(test_failures ? 9 : 4);
}

int main(void)
{
	expect(child_order, 5, "C5PB5A5", "newest first, with the status and each argument");
	expect(child_atexit_arguments, 3, "-3", "an atexit handler gets the status and null");
	expect(child_twice, 2, "PPA2A2", "a function registered twice runs twice");
	expect(child_records, 0, "", "one record per registration, at the head");
	expect(child_out_of_memory, 4, "B4A4", "a failed registration leaves the earlier ones");
	return test_end();
}
