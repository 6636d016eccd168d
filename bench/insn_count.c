/*
 * insn_count: a qemu TCG plugin that counts the guest instructions and the
 * system calls of one run, exactly and the same from run to run.
 *
 * Built with the host compiler as a shared object and loaded with
 *   qemu-ppc -plugin insn_count.so,out=FILE[,start=ADDR][,stop=ADDR] PROG
 *
 * Counting: every translation block gets one inline add of its instruction
 * count, executed each time the block starts, so a full run costs qemu
 * almost nothing.  A block that an exception or a signal leaves half way
 * still counts whole; the programs measured here take none.
 *
 * Window: without start= the window opens at the first guest instruction
 * (the interpreter's entry, or the program's own when it has none); with
 * start=ADDR it opens the first time ADDR is about to run.  It closes the
 * first time stop=ADDR is about to run after it opened (the instructions
 * and calls counted are those before ADDR), or at exit.  The two marker
 * instructions get a plain callback each; their place in their block
 * turns the block-level count into the exact count before the marker.
 *
 * Output, one "key value" pair a line, written when the process exits:
 *   first     address of the first guest instruction
 *   insns     instructions in the window
 *   syscalls  system calls in the window
 *   sysnums   the window's call numbers, in order (the first 200)
 *   total_insns, total_syscalls   the whole run
 *   mapped    bytes the program holds at exit through its own calls:
 *             the pages of its mmap, mmap2 and mremap results not since
 *             unmapped, plus its break above the lowest break seen
 *   mapped_peak   the most that figure reached during the run
 *   stop      "hit" or "missed" (only with stop=)
 * A forked child goes on from its parent's counts and reports into
 * FILE.PID.
 */
#include <inttypes.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <qemu-plugin.h>

QEMU_PLUGIN_EXPORT int qemu_plugin_version = QEMU_PLUGIN_VERSION;

enum marker { MARK_START = 1, MARK_STOP = 2 };
enum { MAX_SYSNUMS = 200 };

/* The one vCPU of a single-threaded user-mode run writes these. */
static uint64_t insns;
static uint64_t syscalls;

static bool has_start, has_stop;
static uint64_t start_addr, stop_addr;
static bool opened, closed;
static uint64_t open_insns, open_syscalls;
static uint64_t close_insns, close_syscalls;

static bool seen_first;
static uint64_t first_pc;

static int64_t sysnums[MAX_SYSNUMS];
static unsigned n_sysnums;

/* Mapped memory as a real kernel would hold it (qemu-user keeps the pages
 * of a lowered break mapped, so its own view overstates it): one bit per
 * 4 KiB page of the 32-bit guest address space, and the break. */
enum { page_shift = 12, guest_pages = 1u << (32 - page_shift) };
enum { nr_brk = 45, nr_mmap = 90, nr_munmap = 91, nr_mremap = 163, nr_mmap2 = 192 };
static uint64_t page_bits[guest_pages / 64];
static uint64_t mapped_pages, mapped_peak;
static uint64_t brk_low, brk_now;
static bool brk_seen;
static uint64_t call_args[5]; /* of the call in progress, for its result */

static void set_pages(uint64_t addr, uint64_t length, bool on)
{
	uint64_t first = addr >> page_shift;
	uint64_t end = (addr + length + (1u << page_shift) - 1) >> page_shift;
	if (end > guest_pages)
		end = guest_pages;
	for (uint64_t p = first; p < end; p++) {
		uint64_t bit = 1ull << (p & 63), *word = &page_bits[p >> 6];
		if (!(*word & bit) == !on)
			continue;
		*word ^= bit;
		mapped_pages += on ? 1 : -1;
	}
}

static uint64_t mapped_bytes(void)
{
	uint64_t page = 1u << page_shift;
	uint64_t brk_pages = ((brk_now + page - 1) >> page_shift) - ((brk_low + page - 1) >> page_shift);
	return (mapped_pages + brk_pages) << page_shift;
}

static void on_syscall_ret(qemu_plugin_id_t id, unsigned int vcpu, int64_t num, int64_t ret)
{
	uint64_t *a = call_args;
	bool failed = ret < 0 && ret >= -4095;
	(void)id, (void)vcpu;
	ret = (uint32_t)ret;
	if (failed)
		return;
	switch (num) {
	case nr_mmap:
	case nr_mmap2:
		set_pages(ret, a[1], true);
		break;
	case nr_munmap:
		set_pages(a[0], a[1], false);
		break;
	case nr_mremap:
		set_pages(a[0], a[1], false);
		set_pages(ret, a[2], true);
		break;
	case nr_brk:
		if (!brk_seen || (uint64_t)ret < brk_low)
			brk_low = ret;
		brk_seen = true;
		brk_now = ret;
		break;
	default:
		return;
	}
	if (mapped_bytes() > mapped_peak)
		mapped_peak = mapped_bytes();
}

static const char *out_path;
static pid_t main_pid;

/* The block's inline add has already run when a marker's callback runs:
 * `behind` is the number of the block's instructions from the marker on. */
static void on_marker(unsigned int vcpu, void *data)
{
	uintptr_t word = (uintptr_t)data;
	unsigned kind = word & 3;
	uint64_t before = insns - (word >> 2);
	(void)vcpu;

	if ((kind & MARK_START) && !opened) {
		opened = true;
		open_insns = before;
		open_syscalls = syscalls;
	}
	if ((kind & MARK_STOP) && opened && !closed) {
		closed = true;
		close_insns = before;
		close_syscalls = syscalls;
	}
}

static void on_translate(qemu_plugin_id_t id, struct qemu_plugin_tb *tb)
{
	size_t n = qemu_plugin_tb_n_insns(tb);
	(void)id;

	if (!seen_first) {
		/* In user mode the first block translated is the first run. */
		seen_first = true;
		first_pc = qemu_plugin_tb_vaddr(tb);
	}
	qemu_plugin_register_vcpu_tb_exec_inline(tb, QEMU_PLUGIN_INLINE_ADD_U64, &insns, n);

	if (!has_start && !has_stop)
		return;
	for (size_t i = 0; i < n; i++) {
		struct qemu_plugin_insn *insn = qemu_plugin_tb_get_insn(tb, i);
		uint64_t pc = qemu_plugin_insn_vaddr(insn);
		unsigned kind = 0;
		if (has_start && pc == start_addr)
			kind |= MARK_START;
		if (has_stop && pc == stop_addr)
			kind |= MARK_STOP;
		if (kind)
			qemu_plugin_register_vcpu_insn_exec_cb(insn, on_marker, QEMU_PLUGIN_CB_NO_REGS,
				(void *)(((uintptr_t)(n - i) << 2) | kind));
	}
}

static void on_syscall(qemu_plugin_id_t id, unsigned int vcpu, int64_t num, uint64_t a1,
	uint64_t a2, uint64_t a3, uint64_t a4, uint64_t a5, uint64_t a6, uint64_t a7, uint64_t a8)
{
	(void)id, (void)vcpu, (void)a6, (void)a7, (void)a8;
	/* The guest's registers are 32 bits wide; qemu hands them over
	 * sign-extended. */
	call_args[0] = (uint32_t)a1, call_args[1] = (uint32_t)a2, call_args[2] = (uint32_t)a3;
	call_args[3] = (uint32_t)a4, call_args[4] = (uint32_t)a5;
	syscalls++;
	if (opened && !closed && n_sysnums < MAX_SYSNUMS)
		sysnums[n_sysnums++] = num;
}

static void report(qemu_plugin_id_t id, void *data)
{
	(void)id, (void)data;
	uint64_t from_i = opened ? open_insns : insns;
	uint64_t from_s = opened ? open_syscalls : syscalls;
	uint64_t to_i = closed ? close_insns : insns;
	uint64_t to_s = closed ? close_syscalls : syscalls;

	/* A forked child carries the plugin along, counters and all: it reports
	 * into FILE.PID and leaves FILE to the process that was started. */
	char child_path[4096];
	const char *path = out_path;
	if (path && getpid() != main_pid) {
		snprintf(child_path, sizeof child_path, "%s.%ld", out_path, (long)getpid());
		path = child_path;
	}
	FILE *f = path ? fopen(path, "w") : stderr;
	if (!f) {
		perror(path);
		return;
	}
	fprintf(f, "first 0x%08" PRIx64 "\n", first_pc);
	fprintf(f, "insns %" PRIu64 "\n", to_i - from_i);
	fprintf(f, "syscalls %" PRIu64 "\n", to_s - from_s);
	fprintf(f, "sysnums");
	for (unsigned i = 0; i < n_sysnums; i++)
		fprintf(f, "%s%" PRId64, i ? "," : " ", sysnums[i]);
	fprintf(f, "%s\n", n_sysnums ? "" : " -");
	fprintf(f, "total_insns %" PRIu64 "\n", insns);
	fprintf(f, "total_syscalls %" PRIu64 "\n", syscalls);
	fprintf(f, "mapped %" PRIu64 "\n", mapped_bytes());
	fprintf(f, "mapped_peak %" PRIu64 "\n", mapped_peak);
	if (has_start)
		fprintf(f, "start %s\n", opened ? "hit" : "missed");
	if (has_stop)
		fprintf(f, "stop %s\n", closed ? "hit" : "missed");
	if (f != stderr)
		fclose(f);
}

static bool parse_addr(const char *text, uint64_t *addr)
{
	char *end;
	*addr = strtoull(text, &end, 0);
	return *text && !*end;
}

QEMU_PLUGIN_EXPORT int qemu_plugin_install(qemu_plugin_id_t id, const qemu_info_t *info,
	int argc, char **argv)
{
	(void)info;
	for (int i = 0; i < argc; i++) {
		const char *arg = argv[i];
		const char *eq = strchr(arg, '=');
		size_t len = eq ? (size_t)(eq - arg) : strlen(arg);
		const char *val = eq ? eq + 1 : "";
		if (len == 3 && !strncmp(arg, "out", 3)) {
			out_path = val;
		} else if (len == 5 && !strncmp(arg, "start", 5) && parse_addr(val, &start_addr)) {
			has_start = true;
		} else if (len == 4 && !strncmp(arg, "stop", 4) && parse_addr(val, &stop_addr)) {
			has_stop = true;
		} else {
			fprintf(stderr, "insn_count: bad argument '%s' (out=FILE start=ADDR stop=ADDR)\n",
				arg);
			return -1;
		}
	}
	main_pid = getpid();
	/* Without start= the window is open from the first instruction. */
	opened = !has_start;
	qemu_plugin_register_vcpu_tb_trans_cb(id, on_translate);
	qemu_plugin_register_vcpu_syscall_cb(id, on_syscall);
	qemu_plugin_register_vcpu_syscall_ret_cb(id, on_syscall_ret);
	qemu_plugin_register_atexit_cb(id, report, NULL);
	return 0;
}
