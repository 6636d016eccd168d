/*
 * Exit handlers seen from the parent: a child registers handlers that
 * write into a pipe and ends; expect() checks its exit status and what
 * the handlers wrote, in the order they ran.
 */
#ifndef TINYRT_TEST_HANDLER_ORDER_H
#define TINYRT_TEST_HANDLER_ORDER_H

#include "harness.h"

static int order_pipe[2];

/* A handler: writes its argument's first character ('-' for null) and
 * the status digit. */
static HARNESS_UNUSED void record(int status, void *arg)
{
	char c[2] = {arg ? *(const char *)arg : '-', (char)('0' + status)};
	write(order_pipe[1], c, 2);
}

static HARNESS_UNUSED void expect(void (*child)(void), int status, const char *order, const char *what)
{
	char buf[64];
	int n, st;
	test_case(what);
	pipe(order_pipe);
	st = run_child(child);
	close(order_pipe[1]);
	n = read(order_pipe[0], buf, sizeof buf);
	close(order_pipe[0]);
	CHECK(EXITED_WITH(st, status));
	CHECK_MEM(buf, order, n < 0 ? 0 : (size_t)n);
	CHECK_EQ(n, h_len(order));
	test_case(0);
}

#endif
