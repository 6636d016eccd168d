/* Every entry point of the table reaches the kernel call its line names.
 * Each is called with arguments the kernel must refuse (-1 everywhere: a
 * bad descriptor, address, count or command), so nothing on the machine
 * changes; the trace then shows which call was made.  Calls that cannot be
 * made that way (they fork, block or end the process) run in children.
 * Calls that would change the machine, or act on other processes, if
 * their stub were wrong are made only inside the system-test VM; and no
 * call at all is made when a line's number is not the kernel's. */
#include "harness.h"
#include <errno.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>

typedef long (*any_call)(long, long, long, long, long, long);

struct entry {
	const char *kernel_name;
	const char *entry_name;
	any_call fn;
};

/* Each entry point by its address, apart from its declared prototype. */
#define SYSCALL(number, kernel_name, name) extern char entry_##name[] __asm__(#name);
#include "../../syscalls/entry_points.def"
#undef SYSCALL

static const struct entry entries[] = {
#define SYSCALL(number, kernel_name, name) {#kernel_name, #name, (any_call)(void *)entry_##name},
#include "../../syscalls/entry_points.def"
#undef SYSCALL
};

/* Each line's number is the one sys/syscall.h gives its kernel name. */
static const long numbers[][2] = {
#define SYSCALL(number, kernel_name, name) {number, SYS_##kernel_name},
#include "../../syscalls/entry_points.def"
#undef SYSCALL
};

/* The name qemu's trace prints, where it is not the kernel's. */
static const char *trace_name(const char *kernel_name)
{
	static const char *const renamed[][2] = {
		{"syslog", "syslog"},
	};
	unsigned i;
	for (i = 0; i < sizeof renamed / sizeof renamed[0]; i++)
		if (h_mem_eq(renamed[i][0], kernel_name, h_len(kernel_name) + 1))
			return renamed[i][1];
	return kernel_name;
}

static int named(const struct entry *e, const char *name)
{
	return h_mem_eq(e->entry_name, name, h_len(name) + 1);
}

/* Made in a child, with arguments that let the call happen. */
static const char *const in_child[] = {
	"_exit", "fork", "vfork", "clone", "pause", "kernel_rt_sigsuspend",
};

static int is_in_child(const struct entry *e)
{
	unsigned i;
	for (i = 0; i < sizeof in_child / sizeof in_child[0]; i++)
		if (named(e, in_child[i]))
			return 1;
	return 0;
}

/* Calls on the whole machine (mounts, swap, clock, names, modules, the
 * kernel log, power, disks) or on other processes (signals, priorities,
 * scheduling, limits): a stub that took the wrong number or passed its
 * arguments wrongly could make one of them succeed.  Swept in the VM only. */
static const char *const vm_only[] = {
	"mount", "umount2", "pivot_root", "sync", "swapon", "swapoff",
	"settimeofday", "sethostname", "setdomainname", "init_module", "delete_module",
	"kernel_reboot", "klogctl", "kill", "setpriority", "sched_setscheduler",
	"kernel_prlimit64", "acct", "clock_settime", "adjtimex", "sched_setparam",
	"sched_setaffinity",
};

static int is_vm_only(const struct entry *e)
{
	unsigned i;
	for (i = 0; i < sizeof vm_only / sizeof vm_only[0]; i++)
		if (named(e, vm_only[i]))
			return 1;
	return 0;
}

static const struct entry *child_entry;

static void make_call_in_child(void)
{
	long r = 0;
	if (named(child_entry, "_exit"))
		r = child_entry->fn(0, 0, 0, 0, 0, 0);
	else if (named(child_entry, "fork") || named(child_entry, "vfork"))
		r = child_entry->fn(0, 0, 0, 0, 0, 0);
	else if (named(child_entry, "clone"))
		r = child_entry->fn(SIGCHLD, 0, 0, 0, 0, 0);
	else { /* pause, sigsuspend: an alarm ends the wait, and the child */
		alarm(1);
		r = child_entry->fn(0, 0, 0, 0, 0, 0);
	}
	/* fork-like calls: both processes come here; the child leaves quietly */
	if (r == 0)
		_exit(0);
	if (r > 0)
		wait4((pid_t)r, 0, 0, 0);
	_exit(0);
}

/* The marker before a call names it by its table position. */
static char *position_mark(char *buf, unsigned i)
{
	buf[0] = 'e';
	buf[1] = (char)('0' + i / 100);
	buf[2] = (char)('0' + i / 10 % 10);
	buf[3] = (char)('0' + i % 10);
	buf[4] = 0;
	return buf;
}

int main(void)
{
	unsigned i, n = sizeof entries / sizeof entries[0];
	mode_t mask = umask(022);
	char mark[80], next[80];

	int numbers_right = 1, vm = in_system_vm();

	CHECK_EQ(n, 190);
	for (i = 0; i < n; i++) {
		CHECK_EQ(numbers[i][0], numbers[i][1]);
		numbers_right &= numbers[i][0] == numbers[i][1];
	}
	if (!numbers_right)
		return test_end();
	for (i = 0; i < n; i++) {
		const struct entry *e = &entries[i];
		test_case(e->entry_name);
		trace_mark(position_mark(mark, i));
		if (is_vm_only(e) && !vm) {
			continue;
		} else if (is_in_child(e)) {
			child_entry = e;
			run_child(make_call_in_child);
		} else if (named(e, "execve")) {
			/* qemu's trace prints an execve only when it can read the path */
			static char *none[] = {0};
			e->fn((long)"/nonexistent/tinyrt", (long)none, (long)none, 0, 0, 0);
		} else {
			errno = 0;
			/* The IPC multiplexer answers ENOSYS for an operation it
			 * does not know: it gets a known one (semop) on no set. */
			if (named(e, "kernel_ipc"))
				e->fn(1, -1, 0, 0, 0, 0);
			else
				e->fn(-1, -1, -1, -1, -1, -1);
			/* The system-test kernel's configuration is the project's
			 * own: every call the library enters must be in it. */
			if (vm && errno == ENOSYS)
				CHECK(errno != ENOSYS);
		}
	}
	test_case(0);
	trace_mark(position_mark(mark, 999));
	umask(mask);
	alarm(0);

	if (!trace_available())
		return test_end();
	for (i = 0; i < n; i++) {
		const struct entry *e = &entries[i];
		char want[64];
		const char *t;
		size_t k = h_len(trace_name(e->kernel_name));
		position_mark(mark, i);
		position_mark(next, i + 1 == n ? 999 : i + 1);
		for (k = 0; trace_name(e->kernel_name)[k]; k++)
			want[1 + k] = trace_name(e->kernel_name)[k];
		want[1 + k] = '(';
		want[2 + k] = 0;
		want[0] = ' ';
		t = trace_between(mark, next);
		if (is_vm_only(e) && !vm)
			continue;
		test_case(e->entry_name);
		if (trace_count(t, want) < 1)
			CHECK_TRACE(t, want, 1);
	}
	test_case(0);
	return test_end();
}
