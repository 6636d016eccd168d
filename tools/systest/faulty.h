/*
 * faulty.h: control interface of the fault-injection device /dev/faulty
 * (module faulty.ko, source in module/faulty.c).
 *
 * The device stands in for a terminal, pipe or disk that misbehaves on cue,
 * so that the retry and partial-transfer rules of stream and printing code
 * can be checked exactly.  Every open descriptor of /dev/faulty has a state
 * of its own, fresh at open and shared by its duplicates (dup, fork):
 *
 *   write   accepts at most the write limit per call (0: no limit) and
 *           records every call in the log: what was offered and what the
 *           call returned.  Accepted bytes go nowhere else.
 *   read    hands out the read data loaded with FAULTY_SET_READ_DATA, at most
 *           the read limit per call (0: no limit); once the data is used up,
 *           read returns 0 (end of file).  Every call is logged.
 *   faults  a fault plan for each direction: let the next `after` calls
 *           behave normally, then fail the `count` calls after them with
 *           -`error` (or return 0 when `error` is 0); FAULTY_FOREVER as
 *           `count` fails every call from then on.  A plan replaces the
 *           previous one of its direction.
 *   lseek   fails with ESPIPE, as on a pipe.
 *
 * The log is text, one line per call in call order:
 *   w<offered length>:<the offered bytes>=<result>\n
 *   r<requested length>=<result>\n
 * where <result> is what the call returned, in decimal: a count, or the
 * negated error number (-4 for EINTR).  A write whose buffer cannot be read
 * is logged as w<length>!=-14.  Example: with a write limit of 2,
 * fputs("hello") is offered "hello", "llo" and "o":
 *   w5:hello=2\nw3:llo=2\nw1:o=1\n
 *
 * Requests (ioctl(fd, REQUEST, argument); each returns -1 with errno set on
 * failure):
 *   FAULTY_RESET            no argument: limits 0, no faults, empty log and
 *                           read data.  Returns 0.
 *   FAULTY_SET_WRITE_LIMIT  argument: the limit itself (an int, not a
 *                           pointer).  Returns 0.
 *   FAULTY_SET_READ_LIMIT   likewise for read.
 *   FAULTY_SET_WRITE_FAULT  argument: const struct faulty_fault *.  Returns 0;
 *   FAULTY_SET_READ_FAULT   EINVAL if error is outside 0..4095.
 *   FAULTY_SET_READ_DATA    argument: const struct faulty_buffer * (data,
 *                           size); the bytes are copied and read from the
 *                           start.  Returns 0; EINVAL past FAULTY_DATA_MAX.
 *   FAULTY_GET_LOG          argument: struct faulty_buffer * (room, size):
 *                           copies min(size, log length) bytes of the log
 *                           (no terminating 0) and returns the log length.
 *                           EOVERFLOW if records were dropped because the
 *                           log outgrew FAULTY_LOG_MAX bytes.
 *   FAULTY_CLEAR_LOG        no argument: empties the log, keeps the rest.
 *
 * The header is self-contained C for 32-bit PowerPC Linux: the request
 * numbers follow that kernel's ioctl encoding (direction in the top three
 * bits, then 13 bits of argument size, the type byte, the number byte); the
 * module checks them against the kernel's own macros when it is built.
 */
#ifndef FAULTY_H
#define FAULTY_H

#ifdef __cplusplus
extern "C" {
#endif

#define FAULTY_DEVICE "/dev/faulty"
#define FAULTY_MODULE_NAME "faulty"

#define FAULTY_FOREVER 0xffffffffu
#define FAULTY_LOG_MAX (256u * 1024u)
#define FAULTY_DATA_MAX (256u * 1024u)

struct faulty_fault {
	unsigned int after;  /* calls that still behave normally */
	unsigned int count;  /* calls that fail after them, or FAULTY_FOREVER */
	int error;           /* positive error number, or 0: the call returns 0 */
};

struct faulty_buffer {
	void *data;
	unsigned int size;
};

#define FAULTY_IOC_TYPE 0xF7u
#define FAULTY_IOC_NONE 1u
#define FAULTY_IOC_WRITE 4u
#define FAULTY_IOC(dir, nr, size) \
	(((dir) << 29) | ((unsigned int)(size) << 16) | (FAULTY_IOC_TYPE << 8) | (nr))

#define FAULTY_RESET           FAULTY_IOC(FAULTY_IOC_NONE, 0u, 0u)
#define FAULTY_SET_WRITE_LIMIT FAULTY_IOC(FAULTY_IOC_NONE, 1u, 0u)
#define FAULTY_SET_READ_LIMIT  FAULTY_IOC(FAULTY_IOC_NONE, 2u, 0u)
#define FAULTY_SET_WRITE_FAULT FAULTY_IOC(FAULTY_IOC_WRITE, 3u, sizeof(struct faulty_fault))
#define FAULTY_SET_READ_FAULT  FAULTY_IOC(FAULTY_IOC_WRITE, 4u, sizeof(struct faulty_fault))
#define FAULTY_SET_READ_DATA   FAULTY_IOC(FAULTY_IOC_WRITE, 5u, sizeof(struct faulty_buffer))
#define FAULTY_GET_LOG         FAULTY_IOC(FAULTY_IOC_WRITE, 6u, sizeof(struct faulty_buffer))
#define FAULTY_CLEAR_LOG       FAULTY_IOC(FAULTY_IOC_NONE, 7u, 0u)

#ifdef __cplusplus
}
#endif

#endif
