/*
 * The test harness: checks that report file:line, the expression and the
 * values, through write alone (the formatted output of the library under
 * test is not to be trusted by its own tests); helpers for children,
 * guard pages and the system-call trace.
 *
 * A test is a main that makes checks and ends with `return test_end();`.
 * Exit status 0 passes, 77 skips, anything else fails.
 *
 * A failed check prints one line to standard error:
 *
 *     FAIL tests/string/copy.c:29 [abc]: strlen(s) == cases[i].len: got 2 (0x2), expected 3 (0x3)
 *
 * where "[abc]" is the case that test_case("abc") named before the row's
 * checks ("[label | detail]" from test_case2), absent outside a case.
 * tools/run-tests keeps the first FAIL line of a test's log for its
 * summary, so the label reaches the summary too.
 *
 * A test that cannot check what it is for where it runs skips, with
 * `return test_skip("why")`.  A part that cannot run here says so with
 * test_left_out("why"); trace checks without a trace are left out by
 * themselves.  test_end() passes a test on the checks it made and says
 * what was left out; a test whose checks were all left out skips.
 */
#ifndef TINYRT_TEST_HARNESS_H
#define TINYRT_TEST_HARNESS_H

#include <errno.h>
#include <fcntl.h>
#include <stddef.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#define HARNESS_UNUSED __attribute__((unused))

static int test_failures;
static int test_checks;
/* What could not be checked here: parts (test_left_out) and trace checks
 * without a trace. */
static int h_left_out;
static int h_trace_left_out;

static HARNESS_UNUSED size_t h_len(const char *s)
{
	size_t n = 0;
	while (s[n])
		n++;
	return n;
}

static HARNESS_UNUSED void h_put(const char *s)
{
	write(2, s, h_len(s));
}

static HARNESS_UNUSED void h_put_n(const char *s, size_t n)
{
	write(2, s, n);
}

/* v in decimal, written backwards from end (24 bytes are room enough);
 * returns where it starts.  No terminator. */
static HARNESS_UNUSED char *h_format_dec(char *end, long long v)
{
	char *p = end;
	unsigned long long u = v < 0 ? 0 - (unsigned long long)v : (unsigned long long)v;
	do {
		*--p = (char)('0' + (int)(u % 10));
		u /= 10;
	} while (u);
	if (v < 0)
		*--p = '-';
	return p;
}

static HARNESS_UNUSED void h_put_dec(long long v)
{
	char buf[24];
	char *p = h_format_dec(buf + sizeof buf, v);
	h_put_n(p, (size_t)(buf + sizeof buf - p));
}

/* A value as decimal and hexadecimal, without the library's formatter. */
static HARNESS_UNUSED void h_put_num(long long v)
{
	char buf[24];
	char *p = buf + sizeof buf;
	unsigned long long x = (unsigned long long)v;
	*--p = ')';
	do {
		*--p = "0123456789abcdef"[x & 15];
		x >>= 4;
	} while (x);
	h_put_dec(v);
	h_put(" (0x");
	h_put_n(p, (size_t)(buf + sizeof buf - p));
}

/* Written out so that the compiler makes no library call of it. */
static HARNESS_UNUSED void h_copy(char *to, const char *from, size_t n)
{
	volatile char *t = to;
	while (n--)
		*t++ = *from++;
}

/* The case the checks belong to, from test_case(): printed on each FAIL
 * line, so that the runner's summary, which keeps the first, names it. */
static const char *h_case_label;
static const char *h_case_detail;

/* A label as it goes on the FAIL line: bytes that are not printable
 * ASCII as octal escapes (a newline would split the line), and no more
 * than 60 of them. */
static HARNESS_UNUSED void h_put_label(const char *s)
{
	size_t i;
	for (i = 0; s[i]; i++) {
		unsigned char c = (unsigned char)s[i];
		if (i == 60) {
			h_put("...");
			return;
		}
		if (c >= 32 && c < 127 && c != '\\') {
			h_put_n(s + i, 1);
		} else {
			char e[4] = {'\\', "0123"[c >> 6], "01234567"[(c >> 3) & 7], "01234567"[c & 7]};
			h_put_n(e, 4);
		}
	}
}

/* "FAIL file:line: ", or "FAIL file:line [label | detail]: " in a case. */
static HARNESS_UNUSED void h_where(const char *file, int line)
{
	h_put("FAIL ");
	h_put(file);
	h_put(":");
	h_put_dec(line);
	if (h_case_label) {
		h_put(" [");
		h_put_label(h_case_label);
		if (h_case_detail) {
			h_put(" | ");
			h_put_label(h_case_detail);
		}
		h_put("]");
	}
	h_put(": ");
}

/* Names the case (a table row, a generated input) that the checks after
 * it belong to: every FAIL line carries it, "FAIL file:line [label]: ...",
 * until the next test_case; test_case(0) ends it, after the loop.  Only
 * the pointer is kept: the text must live until then (a label in a
 * function's frame needs test_case(0) before the function returns, one
 * in a loop's body a test_case before the next check).  A child that
 * run_child or fork makes inherits the case. */
static HARNESS_UNUSED void test_case(const char *label)
{
	h_case_label = label;
	h_case_detail = 0;
}

/* The same with a second part: "[label | detail]". */
static HARNESS_UNUSED void test_case2(const char *label, const char *detail)
{
	h_case_label = label;
	h_case_detail = detail;
}

/* A label with a number in it, "count 12": prefix and v in decimal, in
 * buf of size bytes (cut to fit); returns buf. */
static HARNESS_UNUSED const char *test_number(char *buf, size_t size, const char *prefix, long long v)
{
	char digits[24];
	const char *d = h_format_dec(digits + sizeof digits, v);
	size_t n = h_len(prefix), k = (size_t)(digits + sizeof digits - d);
	if (n > size - 1)
		n = size - 1;
	if (k > size - 1 - n)
		k = size - 1 - n;
	h_copy(buf, prefix, n);
	h_copy(buf + n, d, k);
	buf[n + k] = 0;
	return buf;
}

static HARNESS_UNUSED void h_check(int ok, const char *file, int line, const char *expr)
{
	test_checks++;
	if (ok)
		return;
	test_failures++;
	h_where(file, line);
	h_put(expr);
	h_put("\n");
}

/* Counts a failed comparison and starts its report: "FAIL f:l [case]: a == b". */
static HARNESS_UNUSED void h_fail_compare(const char *file, int line, const char *a, const char *b)
{
	test_failures++;
	h_where(file, line);
	h_put(a);
	h_put(" == ");
	h_put(b);
}

static HARNESS_UNUSED void h_check_eq(long long got, long long want, const char *file, int line,
				      const char *a, const char *b)
{
	test_checks++;
	if (got == want)
		return;
	h_fail_compare(file, line, a, b);
	h_put(": got ");
	h_put_num(got);
	h_put(", expected ");
	h_put_num(want);
	h_put("\n");
}

static HARNESS_UNUSED void h_put_quoted(const char *s, size_t n)
{
	size_t i;
	h_put("\"");
	for (i = 0; i < n; i++) {
		unsigned char c = (unsigned char)s[i];
		if (c >= 32 && c < 127 && c != '"' && c != '\\') {
			h_put_n(s + i, 1);
		} else {
			char e[4] = {'\\', "0123"[c >> 6], "01234567"[(c >> 3) & 7], "01234567"[c & 7]};
			h_put_n(e, 4);
		}
	}
	h_put("\"");
}

/* The decimal digits of v at p, with no terminator; returns their end. */
static HARNESS_UNUSED char *h_put_decimal(char *p, unsigned long v)
{
	char digits[12];
	int n = 0;
	do
		digits[n++] = (char)('0' + v % 10);
	while (v /= 10);
	while (n)
		*p++ = digits[--n];
	return p;
}

/* ---- temporary files ----
 *
 * test_dir() is a directory of the test's own, made on first use under
 * /tmp with mode 0700 by a mkdir that fails on any name that exists
 * already (a planted file or link included), so that nobody else can put
 * or replace anything in it.  test_end() removes it when the test left it
 * empty.  Files in it are still best created with O_EXCL.
 */
static char h_test_dir[40];
static pid_t h_test_dir_owner;

static HARNESS_UNUSED const char *test_dir(void)
{
	unsigned long attempt;
	if (h_test_dir[0])
		return h_test_dir;
	for (attempt = 0; attempt < 1000; attempt++) {
		char *p = h_test_dir;
		h_copy(p, "/tmp/tinyrt-test-", 17);
		p = h_put_decimal(p + 17, (unsigned long)getpid());
		*p++ = '-';
		*h_put_decimal(p, attempt) = 0;
		if (mkdirat(AT_FDCWD, h_test_dir, 0700) == 0) {
			/* 0700 whatever the umask (a test may have set any). */
			fchmodat(AT_FDCWD, h_test_dir, 0700, 0);
			h_test_dir_owner = getpid();
			return h_test_dir;
		}
	}
	h_put("FAIL: no private directory under /tmp\n");
	_exit(1);
}

/* A file name of the test's own: in test_dir(), named by what follows the
 * last "/" of stem and this process's id (so that children differ). */
static HARNESS_UNUSED void test_path(char *path, const char *stem)
{
	const char *dir = test_dir(), *base = stem, *s;
	size_t n = h_len(dir), k;
	for (s = stem; *s; s++)
		if (*s == '/')
			base = s + 1;
	h_copy(path, dir, n);
	path[n++] = '/';
	k = h_len(base);
	h_copy(path + n, base, k);
	*h_put_decimal(path + n + k, (unsigned long)getpid()) = 0;
}

static HARNESS_UNUSED int h_mem_eq(const void *a, const void *b, size_t n)
{
	const unsigned char *x = (const unsigned char *)a, *y = (const unsigned char *)b;
	size_t i;
	for (i = 0; i < n; i++)
		if (x[i] != y[i])
			return 0;
	return 1;
}

static HARNESS_UNUSED void h_check_mem(const void *got, const void *want, size_t n, size_t wn,
				       const char *file, int line, const char *a, const char *b)
{
	test_checks++;
	if (n == wn && h_mem_eq(got, want, n))
		return;
	h_fail_compare(file, line, a, b);
	h_put(": got ");
	h_put_quoted((const char *)got, n);
	h_put(", expected ");
	h_put_quoted((const char *)want, wn);
	h_put("\n");
}

static HARNESS_UNUSED void h_check_str(const char *got, const char *want, const char *file, int line,
				       const char *a, const char *b)
{
	if (!got || !want) {
		test_checks++;
		if (got == want)
			return;
		h_fail_compare(file, line, a, b);
		h_put(got ? ": expected a null pointer\n" : ": got a null pointer\n");
		return;
	}
	h_check_mem(got, want, h_len(got), h_len(want), file, line, a, b);
}

/* errno values by name, for the reports; the library's texts are not
 * used, since they are under test too.  Pairs, not an array indexed by
 * value: the header is also compiled as C++. */
#define H_ERRNO(e) {e, #e}
static const struct h_errno_name {
	int value;
	const char *name;
} h_errno_names[] = {
	H_ERRNO(EPERM), H_ERRNO(ENOENT), H_ERRNO(ESRCH), H_ERRNO(EINTR), H_ERRNO(EIO),
	H_ERRNO(ENXIO), H_ERRNO(E2BIG), H_ERRNO(ENOEXEC), H_ERRNO(EBADF), H_ERRNO(ECHILD),
	H_ERRNO(EAGAIN), H_ERRNO(ENOMEM), H_ERRNO(EACCES), H_ERRNO(EFAULT), H_ERRNO(ENOTBLK),
	H_ERRNO(EBUSY), H_ERRNO(EEXIST), H_ERRNO(EXDEV), H_ERRNO(ENODEV), H_ERRNO(ENOTDIR),
	H_ERRNO(EISDIR), H_ERRNO(EINVAL), H_ERRNO(ENFILE), H_ERRNO(EMFILE), H_ERRNO(ENOTTY),
	H_ERRNO(ETXTBSY), H_ERRNO(EFBIG), H_ERRNO(ENOSPC), H_ERRNO(ESPIPE), H_ERRNO(EROFS),
	H_ERRNO(EMLINK), H_ERRNO(EPIPE), H_ERRNO(EDOM), H_ERRNO(ERANGE), H_ERRNO(EDEADLK),
	H_ERRNO(ENAMETOOLONG), H_ERRNO(ENOLCK), H_ERRNO(ENOSYS), H_ERRNO(ENOTEMPTY),
	H_ERRNO(ELOOP), H_ERRNO(ENOMSG), H_ERRNO(ENODATA), H_ERRNO(ETIME), H_ERRNO(EPROTO),
	H_ERRNO(EOVERFLOW), H_ERRNO(EBADFD), H_ERRNO(EILSEQ), H_ERRNO(ENOTSOCK),
	H_ERRNO(EDESTADDRREQ), H_ERRNO(EMSGSIZE), H_ERRNO(EPROTOTYPE), H_ERRNO(ENOPROTOOPT),
	H_ERRNO(EPROTONOSUPPORT), H_ERRNO(EOPNOTSUPP), H_ERRNO(EAFNOSUPPORT),
	H_ERRNO(EADDRINUSE), H_ERRNO(EADDRNOTAVAIL), H_ERRNO(ENETDOWN), H_ERRNO(ENETUNREACH),
	H_ERRNO(ECONNABORTED), H_ERRNO(ECONNRESET), H_ERRNO(ENOBUFS), H_ERRNO(EISCONN),
	H_ERRNO(ENOTCONN), H_ERRNO(ETIMEDOUT), H_ERRNO(ECONNREFUSED), H_ERRNO(EHOSTUNREACH),
	H_ERRNO(EALREADY), H_ERRNO(EINPROGRESS), H_ERRNO(ESTALE), H_ERRNO(EDQUOT),
	H_ERRNO(ENOMEDIUM), H_ERRNO(ECANCELED),
};
#undef H_ERRNO

/* "ENAME (n)", or the bare number for a value without a name here. */
static HARNESS_UNUSED void h_put_errno(int e)
{
	size_t i;
	for (i = 0; i < sizeof h_errno_names / sizeof h_errno_names[0]; i++)
		if (h_errno_names[i].value == e) {
			h_put(h_errno_names[i].name);
			h_put(" (");
			h_put_dec(e);
			h_put(")");
			return;
		}
	h_put_dec(e);
}

static HARNESS_UNUSED void h_check_errno(int got, int want, const char *file, int line, const char *name)
{
	test_checks++;
	if (got == want)
		return;
	test_failures++;
	h_where(file, line);
	h_put("errno == ");
	h_put(name);
	h_put(": got ");
	h_put_errno(got);
	h_put("\n");
}

/* A call that must fail: result -1 and errno want. */
static HARNESS_UNUSED void h_check_fails(long long got, int err, int want, const char *file, int line,
					 const char *expr, const char *name)
{
	test_checks++;
	if (got == -1 && err == want)
		return;
	test_failures++;
	h_where(file, line);
	h_put(expr);
	h_put(" fails with ");
	h_put(name);
	h_put(": got ");
	h_put_dec(got);
	h_put(", errno ");
	h_put_errno(err);
	h_put("\n");
}

#define CHECK(e) h_check(!!(e), __FILE__, __LINE__, #e)
/* errno holds e, reported by name: for a failure whose result another
 * check looks at (a null pointer, EOF), right after that check. */
#define CHECK_ERRNO(e) h_check_errno(errno, (e), __FILE__, __LINE__, #e)
/* The same for a copy of errno taken right after the call, where other
 * calls (a trace mark, a check's report) come before the check. */
#define CHECK_SAVED_ERRNO(saved, e) h_check_errno((saved), (e), __FILE__, __LINE__, #e)
/* expr returns -1 with errno e (errno read right after expr); expr is
 * evaluated once, so it may hold the call's assignment: r = f(...). */
#define CHECK_FAILS(expr, e) \
	do { \
		long long h_got_ = (long long)(expr); \
		int h_errno_ = errno; \
		h_check_fails(h_got_, h_errno_, (e), __FILE__, __LINE__, #expr, #e); \
	} while (0)
#define CHECK_EQ(a, b) h_check_eq((long long)(a), (long long)(b), __FILE__, __LINE__, #a, #b)
#define CHECK_STR(a, b) h_check_str((a), (b), __FILE__, __LINE__, #a, #b)
#define CHECK_MEM(a, b, n) h_check_mem((a), (b), (n), (n), __FILE__, __LINE__, #a, #b)

/* A seeded generator (xorshift) for the long random runs: the same
 * sequence from the same seed on every run and every machine. */
static HARNESS_UNUSED unsigned seeded_random(unsigned *state)
{
	unsigned x = *state;
	x ^= x << 13;
	x ^= x >> 17;
	x ^= x << 5;
	return *state = x;
}

/* A part of the test that cannot run here (no such device, the kernel
 * placed a mapping elsewhere): says why, and counts it as left out. */
static HARNESS_UNUSED void test_left_out(const char *why)
{
	h_left_out++;
	h_put("left out: ");
	h_put(why);
	h_put("\n");
}

static HARNESS_UNUSED void h_put_left_out(void)
{
	if (h_trace_left_out) {
		h_put_dec(h_trace_left_out);
		h_put(h_trace_left_out == 1 ? " trace check" : " trace checks");
		h_put(" left out (no system-call trace in this run)");
	}
	if (h_trace_left_out && h_left_out)
		h_put(", ");
	if (h_left_out) {
		h_put_dec(h_left_out);
		h_put(h_left_out == 1 ? " part" : " parts");
		h_put(" left out (said above)");
	}
}

/* The test's verdict, after its last check.  A failed check fails it; so
 * does a test that made no check and left nothing out, since it has shown
 * nothing.  A test whose checks were all left out skips, and one that
 * passes says what it left out, if anything. */
static HARNESS_UNUSED int test_end(void)
{
	if (h_test_dir[0] && h_test_dir_owner == getpid())
		unlinkat(AT_FDCWD, h_test_dir, AT_REMOVEDIR);
	if (test_failures) {
		h_put_dec(test_failures);
		h_put(" of ");
		h_put_dec(test_checks);
		h_put(" checks failed\n");
		return 1;
	}
	if (!test_checks && !h_left_out && !h_trace_left_out) {
		h_put("FAIL: the test made no check\n");
		return 1;
	}
	if (!test_checks) {
		h_put("skipped: nothing could be checked here: ");
		h_put_left_out();
		h_put("\n");
		return 77;
	}
	if (h_left_out || h_trace_left_out) {
		h_put("passed on ");
		h_put_dec(test_checks);
		h_put(" checks; ");
		h_put_left_out();
		h_put("\n");
	}
	return 0;
}

static HARNESS_UNUSED int test_skip(const char *why)
{
	h_put("skipped: ");
	h_put(why);
	h_put("\n");
	return 77;
}

/* ---- children ---- */

static int in_system_vm(void);

/* Run fn in a child process; return its wait status (exit 1 when one of
 * the child's checks failed).  What the child leaves out is not counted
 * in the parent. */
static HARNESS_UNUSED int run_child(void (*fn)(void))
{
	int status = -1;
	pid_t pid;
	in_system_vm(); /* decided here, where the parent can still tell */
	pid = fork();
	if (pid == 0) {
		/* the child reports its own checks, not the parent's */
		test_failures = 0;
		fn();
		_exit(test_failures ? 1 : 0);
	}
	if (pid < 0)
		return -1;
	wait4(pid, &status, 0, 0);
	return status;
}

#define EXITED_WITH(st, code) (((st) & 0x7f) == 0 && (((st) >> 8) & 0xff) == (code))
#define KILLED_BY(st, sig) (((st) & 0x7f) == (sig))

/* ---- guard pages ---- */

/*
 * n bytes that end exactly where a PROT_NONE page begins: a read or write
 * one byte past them ends the test with SIGSEGV.
 */
static HARNESS_UNUSED void *guard_tail(size_t n)
{
	size_t page = 4096, len = (n + page - 1) / page * page + page;
	char *p = (char *)mmap2(0, len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	if (p == (char *)-1)
		return 0;
	mprotect(p + len - page, page, PROT_NONE);
	return p + len - page - n;
}

/* Copy a string to the end of a guarded page, with its terminator last. */
static HARNESS_UNUSED char *guard_string(const char *s)
{
	size_t n = h_len(s) + 1, i;
	char *p = (char *)guard_tail(n);
	for (i = 0; i < n; i++)
		p[i] = s[i];
	return p;
}

/* Copy bytes to the end of a guarded page, with no terminator after them. */
static HARNESS_UNUSED char *guard_bytes(const void *s, size_t n)
{
	size_t i;
	char *p = (char *)guard_tail(n);
	for (i = 0; i < n; i++)
		p[i] = ((const char *)s)[i];
	return p;
}

/* ---- allocation failure ----
 *
 * reserve_address_space() covers every free range of the address space
 * with PROT_NONE mappings, largest first, so that the next mmap fails and
 * an allocator that needs a new mapping reports failure.  It returns the
 * number of mappings made; release_address_space() unmaps them (the first
 * 1024, which covers every case seen; a child that exits needs neither).
 */
#define H_RESERVED_MAX 1024
static void *h_reserved[H_RESERVED_MAX];
static unsigned long h_reserved_length[H_RESERVED_MAX];
static int h_reserved_count;

static HARNESS_UNUSED int reserve_address_space(void)
{
	unsigned long length;
	int made = 0;
	for (length = 1ul << 31; length >= 4096; length >>= 1) {
		for (;;) {
			void *p = mmap2(0, length, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
			if (p == MAP_FAILED)
				break;
			if (h_reserved_count < H_RESERVED_MAX) {
				h_reserved[h_reserved_count] = p;
				h_reserved_length[h_reserved_count++] = length;
			}
			made++;
		}
	}
	return made;
}

static HARNESS_UNUSED void release_address_space(void)
{
	while (h_reserved_count > 0) {
		h_reserved_count--;
		munmap(h_reserved[h_reserved_count], h_reserved_length[h_reserved_count]);
	}
}

/* ---- the system-call trace ----
 *
 * The test runner has qemu write every system call of the test to a file
 * named by TINYRT_TRACE.  trace_mark(name) puts a marker line in it (a
 * failing access of "MARK:name"); trace_between(a, b) returns the lines
 * after marker a up to marker b, so a test can check which calls a stretch
 * of code made, with which arguments, how many times.  Neither changes
 * errno, so that a mark may stand between a call and the check of its
 * errno.
 *
 * The system-test kernel runs programs without qemu, so without a trace
 * (and so does a test program run by hand).  There, trace checks cannot
 * be made: CHECK_TRACE leaves itself out, a test guards other trace
 * checks with trace_available(), and both are counted as left out, so
 * that a test made of trace checks alone skips instead of passing.
 */
static HARNESS_UNUSED void trace_mark(const char *name)
{
	char path[128];
	size_t i = 5;
	int e = errno;
	h_copy(path, "MARK:", 5);
	while (*name && i < sizeof path - 1)
		path[i++] = *name++;
	path[i] = 0;
	access(path, 0);
	errno = e;
}

static char trace_text[1 << 16];

static HARNESS_UNUSED const char *h_getenv(const char *name)
{
	char **e;
	size_t n = h_len(name);
	for (e = environ; e && *e; e++)
		if (h_mem_eq(*e, name, n) && (*e)[n] == '=')
			return *e + n + 1;
	return 0;
}

static HARNESS_UNUSED const char *h_find(const char *hay, const char *needle)
{
	size_t n = h_len(needle);
	for (; *hay; hay++)
		if (h_mem_eq(hay, needle, n))
			return hay;
	return 0;
}

/* Whether the test runs under qemu's user-mode emulation (the test runner
 * says so), where a few kernel calls differ from a real PowerPC kernel. */
static HARNESS_UNUSED int under_qemu_user(void)
{
	return h_getenv("TINYRT_UNDER_QEMU_USER") != 0;
}

/* Whether the test runs with a trace (tools/run-tests names it in
 * TINYRT_TRACE).  Asked before trace checks: when the answer is no, the
 * checks the caller leaves out count as left out (one for each time it
 * asks). */
static HARNESS_UNUSED int trace_available(void)
{
	if (h_getenv("TINYRT_TRACE"))
		return 1;
	h_trace_left_out++;
	return 0;
}

static HARNESS_UNUSED const char *trace_between(const char *from, const char *to)
{
	static char whole[1 << 20];
	const char *path = h_getenv("TINYRT_TRACE");
	char start[128], end[128];
	size_t i, got = 0;
	const char *a, *b;
	struct stat st;
	int fd, e = errno;

	trace_text[0] = 0;
	if (!path)
		return trace_text;
	h_copy(start, "access(\"MARK:", 13);
	h_copy(end, "access(\"MARK:", 13);
	for (i = 13; *from && i < 120; i++)
		start[i] = *from++;
	start[i++] = '"';
	start[i] = 0;
	for (i = 13; *to && i < 120; i++)
		end[i] = *to++;
	end[i++] = '"';
	end[i] = 0;

	fd = openat(AT_FDCWD, path, O_RDONLY, 0);
	if (fd < 0) {
		errno = e;
		return trace_text;
	}
	/* Read what is there now: every read adds a line of its own. */
	if (fstat(fd, &st) == 0) {
		size_t size = st.st_size < (off_t)sizeof whole ? (size_t)st.st_size : sizeof whole - 1;
		while (got < size) {
			ssize_t n = read(fd, whole + got, size - got);
			if (n <= 0)
				break;
			got += (size_t)n;
		}
	}
	close(fd);
	errno = e;
	whole[got] = 0;
	/* qemu prints some bytes of kernel records raw (a termios record's
	   c_line, for one); a NUL there must not end the text */
	for (i = 0; i < got; i++)
		if (whole[i] == 0)
			whole[i] = '?';

	a = h_find(whole, start);
	if (!a)
		return trace_text;
	while (*a && *a != '\n')
		a++;
	if (*a)
		a++;
	b = h_find(a, end);
	if (!b)
		b = a + h_len(a);
	while (b > a && b[-1] != '\n') /* back to the start of the marker's line */
		b--;
	for (i = 0; a + i < b && i < sizeof trace_text - 1; i++)
		trace_text[i] = a[i];
	trace_text[i] = 0;
	return trace_text;
}

/* How many lines of text contain needle. */
static HARNESS_UNUSED int trace_count(const char *text, const char *needle)
{
	int count = 0;
	const char *line = text;
	while (*line) {
		const char *eol = line;
		const char *hit;
		while (*eol && *eol != '\n')
			eol++;
		hit = h_find(line, needle);
		if (hit && hit < eol)
			count++;
		line = *eol ? eol + 1 : eol;
	}
	return count;
}

/* The trace of text holds n lines with needle.  Without a trace it is
 * left out, and counted so (text is not evaluated then). */
#define CHECK_TRACE(text, needle, n) \
	do { \
		if (!trace_available()) \
			break; \
		int h_count_ = trace_count((text), (needle)); \
		h_check_eq(h_count_, (n), __FILE__, __LINE__, "trace lines with " #needle, #n); \
		if (h_count_ != (n)) { \
			h_put("  trace was:\n"); \
			h_put(text); \
		} \
	} while (0)

/* ---- the system-test kernel ----
 *
 * tools/systest boots a real PowerPC kernel in qemu-system-ppc with the
 * test programs in its initramfs; its /init, process 1, starts each of
 * them.  A test that changes the machine (mounts, swap, modules, clock,
 * host name) or needs the fault-injection device starts with
 * TEST_REAL_KERNEL_ONLY(); it skips everywhere else.
 *
 * Being there takes proof that the build machine cannot have by accident:
 * the kernel's command line holds the token that only the suite's boot
 * line carries, and the test's parent is process 1 (or, for a child that
 * run_child made, the test was).  An environment variable proves nothing.
 */
#define SYSTEST_BOOT_TOKEN "tinyrt.systest_vm=1"
static int h_in_vm = -1;

static HARNESS_UNUSED int h_boot_line_has_token(void)
{
	char line[4096];
	size_t got = 0, i, k = h_len(SYSTEST_BOOT_TOKEN);
	int fd = openat(AT_FDCWD, "/proc/cmdline", O_RDONLY, 0);
	ssize_t n;
	if (fd < 0)
		return 0;
	while (got < sizeof line - 1 && (n = read(fd, line + got, sizeof line - 1 - got)) > 0)
		got += (size_t)n;
	close(fd);
	/* The token as a whole word. */
	for (i = 0; i + k <= got; i++)
		if ((i == 0 || line[i - 1] == ' ') && h_mem_eq(line + i, SYSTEST_BOOT_TOKEN, k) &&
		    (i + k == got || line[i + k] == ' ' || line[i + k] == '\n'))
			return 1;
	return 0;
}

static HARNESS_UNUSED int in_system_vm(void)
{
	if (h_in_vm < 0)
		h_in_vm = !under_qemu_user() && getppid() == 1 && h_boot_line_has_token();
	return h_in_vm;
}

#define TEST_REAL_KERNEL_ONLY() \
	do { \
		if (!in_system_vm()) \
			return test_skip("runs only on the system-test kernel (make systest)"); \
	} while (0)

/* A test that runs a program of the host (a shell, env, echo) names it at
 * file scope: TEST_NEEDS_HOST("/bin/sh");  The system-test initramfs holds
 * no such programs: its builder finds this marker in the test program and
 * lists the test as not run there. */
#define H_CAT2(a, b) a##b
#define H_CAT(a, b) H_CAT2(a, b)
#define TEST_NEEDS_HOST(program) \
	static const char H_CAT(h_needs_host_, __LINE__)[] __attribute__((used)) = \
		"tinyrt-test-needs-host:" program

#endif
