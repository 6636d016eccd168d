/*
 * The fault-injection device /dev/faulty (module and control interface in
 * tools/systest/) for tests of code that must cope with short transfers
 * and interrupted calls: a write takes at most a set number of bytes, a
 * read hands out loaded data in short pieces, and either direction fails
 * on cue; the device logs every call with the bytes it was offered.
 *
 * faulty_open() gives a fresh descriptor (each open has limits, faults and
 * a log of its own; dup and fork share them); CHECK_FAULTY_LOG(fd, text)
 * compares the log of every call so far and clears it.
 *
 * faulty_device.c drives the system calls themselves; faulty_streams.c
 * the streams and printing routines over them: put a stream on the
 * descriptor faulty_open gives, set a limit or a fault plan, print, and
 * compare what the calls returned with the log.  Other code that must
 * cope with short or failed transfers is tested the same way.
 */
#ifndef TINYRT_TEST_FAULTY_DEVICE_H
#define TINYRT_TEST_FAULTY_DEVICE_H

#include "system.h"
#include "../../tools/systest/faulty.h"

static HARNESS_UNUSED int faulty_open(void)
{
	int fd = openat(AT_FDCWD, FAULTY_DEVICE, O_RDWR, 0);
	CHECK(fd >= 0);
	return fd;
}

/* Plan: the next `after` calls behave, the `count` after them fail with
 * error (0: return 0). */
static HARNESS_UNUSED void faulty_fail(int fd, unsigned long request, unsigned after,
				       unsigned count, int error)
{
	struct faulty_fault plan;
	plan.after = after;
	plan.count = count;
	plan.error = error;
	CHECK_EQ(ioctl(fd, request, &plan), 0);
}

static HARNESS_UNUSED void faulty_read_data(int fd, const char *data, unsigned size)
{
	struct faulty_buffer b;
	b.data = (void *)data;
	b.size = size;
	CHECK_EQ(ioctl(fd, FAULTY_SET_READ_DATA, &b), 0);
}

static HARNESS_UNUSED void h_check_faulty_log(int fd, const char *want, const char *file, int line)
{
	static char log[4096];
	struct faulty_buffer b;
	int n;
	b.data = log;
	b.size = sizeof log;
	n = ioctl(fd, FAULTY_GET_LOG, &b);
	h_check_eq(n >= 0, 1, file, line, "ioctl(FAULTY_GET_LOG) >= 0", "1");
	if (n >= 0)
		h_check_mem(log, want, n < (int)sizeof log ? (size_t)n : sizeof log, h_len(want), file,
			    line, "the device's log", "the log expected");
	ioctl(fd, FAULTY_CLEAR_LOG);
}

#define CHECK_FAULTY_LOG(fd, want) h_check_faulty_log((fd), (want), __FILE__, __LINE__)

#endif
