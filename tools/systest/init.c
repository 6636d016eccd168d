/*
 * /init of the system-test initramfs: a test runner built against tinyrt.
 *
 * It mounts what early user space mounts, sets the clock from the kernel
 * command line (SYSTEST_EPOCH), brings up the loopback device and loads
 * the fault-injection module.  Then it runs the programs named in
 * /systest/plan one at a time, each in a process group of its own, with
 * standard input from /dev/null and its output captured in a file, under
 * a time-out (SYSTEST_TEST_TIMEOUT seconds from the kernel command line,
 * default 60).  Per program it writes one result line, as tools/run-tests
 * does:
 *   pass NAME | FAIL NAME: why | skip NAME: why | not-run NAME: why
 * (a passed test that left checks out, trace checks above all, since
 * there is no trace here, has its "passed on ..." line after its name),
 * followed, for a failure, by the program's output as "log NAME: ..."
 * lines, and always by "time NAME: MS ms".  The runner's own steps report
 * as init/mounts, init/clock, init/loopback, init/module-load and
 * init/module-unload.  Last come a count line and the verdict,
 * "systest: PASS" or "systest: FAIL"; then the machine powers off.
 * Everything goes to /dev/ttyS1 (no kernel messages there) and to the
 * console.
 *
 * A plan line is a test's name (its path under /tests), or a name followed
 * by " needs " and the host programs it would run, which this initramfs
 * does not hold.
 *
 * Like the test harness and the system-test helpers it shares, the runner
 * formats its own numbers: the library's formatter is among what it tests.
 */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stddef.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/reboot.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <tinyrt.h>
#include <unistd.h>

#include "faulty.h"
#include "system/system.h"

#define PLAN "/systest/plan"
#define MODULE_FILE "/lib/modules/" FAULTY_MODULE_NAME ".ko"
#define LOG_FILE "/tmp/.systest-output"
#define LOG_LINES_SHOWN 60

static int result_fd = -1;

static int starts_with(const char *s, const char *prefix)
{
	return h_mem_eq(s, prefix, h_len(prefix));
}

/* ---- output: one line at a time, to the result port and the console ---- */

struct line {
	char text[512];
	size_t len;
};

static void add_n(struct line *l, const char *s, size_t n)
{
	while (n-- && *s && l->len < sizeof l->text - 1)
		l->text[l->len++] = *s++;
}

static void add(struct line *l, const char *s)
{
	add_n(l, s, (size_t)-1);
}

static void add_dec(struct line *l, long long v)
{
	char buf[24];
	char *p = h_format_dec(buf + sizeof buf, v);
	add_n(l, p, (size_t)(buf + sizeof buf - p));
}

static void emit(struct line *l)
{
	l->text[l->len++] = '\n';
	if (result_fd >= 0)
		write_fully(l->text, l->len, fdopen(result_fd, "w"));
	write_fully(l->text, l->len, stdout);
	l->len = 0;
}

static void say(const char *a, const char *b, const char *c)
{
	struct line l;
	l.len = 0;
	add(&l, a);
	add(&l, b);
	add(&l, c);
	emit(&l);
}

static long long now_ms(void)
{
	struct timeval tv;
	gettimeofday(&tv, 0);
	return (long long)tv.tv_sec * 1000 + tv.tv_usec / 1000;
}

/* ---- the runner's own steps ---- */

static int passed, failed, skipped, not_run;

/* A step of the runner: "pass init/NAME", or FAIL naming the first part
 * that went wrong and its error number. */
struct step {
	const char *name;
	const char *failure;
	int error;
};

static void step_check(struct step *s, int ok, const char *what)
{
	if (!ok && !s->failure) {
		s->failure = what;
		s->error = errno;
	}
}

static void step_end(struct step *s)
{
	struct line l;
	l.len = 0;
	if (s->failure) {
		failed++;
		add(&l, "FAIL init/");
		add(&l, s->name);
		add(&l, ": ");
		add(&l, s->failure);
		add(&l, " (errno ");
		add_dec(&l, s->error);
		add(&l, ")");
	} else {
		passed++;
		add(&l, "pass init/");
		add(&l, s->name);
	}
	emit(&l);
}

static int mount_on(const char *type, const char *dir, const char *options)
{
	if (mkdir(dir, 0755) != 0 && errno != EEXIST)
		return -1;
	return mount(type, dir, type, MS_NOSUID, options);
}

static void mount_all(void)
{
	struct step s = {"mounts", 0, 0};
	/* Before devtmpfs is there, the console the kernel opened is all there is. */
	step_check(&s, mount("devtmpfs", "/dev", "devtmpfs", MS_NOSUID, 0) == 0, "mount devtmpfs on /dev");
	result_fd = openat(AT_FDCWD, "/dev/ttyS1", O_WRONLY | O_NOCTTY, 0);
	step_check(&s, result_fd >= 0, "open /dev/ttyS1");
	step_check(&s, mount_on("proc", "/proc", 0) == 0, "mount proc on /proc");
	step_check(&s, mount_on("sysfs", "/sys", 0) == 0, "mount sysfs on /sys");
	step_check(&s, mount_on("tmpfs", "/tmp", "mode=1777") == 0, "mount tmpfs on /tmp");
	step_check(&s, mount_on("devpts", "/dev/pts", "ptmxmode=0666") == 0, "mount devpts on /dev/pts");
	step_check(&s, mount_on("tmpfs", "/dev/shm", "mode=1777") == 0, "mount tmpfs on /dev/shm");
	step_end(&s);
}

/* The VM has no clock of its own that survives: the host gives the time
 * on the kernel command line (SYSTEST_EPOCH, seconds), as a boot loader
 * or network time would on a real machine. */
static void set_clock(unsigned long seconds)
{
	struct step s = {"clock", 0, 0};
	struct timeval tv;
	tv.tv_sec = (long)seconds;
	tv.tv_usec = 0;
	step_check(&s, seconds != 0, "no SYSTEST_EPOCH on the kernel command line");
	if (!s.failure)
		step_check(&s, settimeofday(&tv, 0) == 0, "settimeofday");
	step_end(&s);
}

/* The kernel's interface request record, cut to what SIOC[GS]IFFLAGS use. */
struct interface_flags {
	char name[16];
	short flags;
	char pad[14];
};
#define SIOCGIFFLAGS_ 0x8913
#define SIOCSIFFLAGS_ 0x8914
#define IFF_UP_ 1

/* The loopback device starts down; tests use 127.0.0.1. */
static void bring_up_loopback(void)
{
	struct step s = {"loopback", 0, 0};
	struct interface_flags request;
	int fd = socket(AF_INET, SOCK_DGRAM, 0);

	for (size_t i = 0; i < sizeof request; i++)
		((char *)&request)[i] = 0;
	request.name[0] = 'l';
	request.name[1] = 'o';
	step_check(&s, fd >= 0, "socket");
	if (!s.failure)
		step_check(&s, ioctl(fd, SIOCGIFFLAGS_, &request) == 0, "SIOCGIFFLAGS lo");
	request.flags |= IFF_UP_;
	if (!s.failure)
		step_check(&s, ioctl(fd, SIOCSIFFLAGS_, &request) == 0, "SIOCSIFFLAGS lo");
	if (fd >= 0)
		close(fd);
	step_end(&s);
}

static void load_module(void)
{
	struct step s = {"module-load", 0, 0};
	struct stat st;
	void *image = MAP_FAILED;
	int fd = openat(AT_FDCWD, MODULE_FILE, O_RDONLY, 0);

	step_check(&s, fd >= 0, "open " MODULE_FILE);
	step_check(&s, fd >= 0 && fstat(fd, &st) == 0, "fstat " MODULE_FILE);
	if (!s.failure) {
		image = mmap2(0, (size_t)st.st_size, PROT_READ, MAP_PRIVATE, fd, 0);
		step_check(&s, image != MAP_FAILED, "mmap2 " MODULE_FILE);
	}
	if (!s.failure)
		step_check(&s, init_module(image, (unsigned long)st.st_size, "") == 0, "init_module");
	if (!s.failure)
		step_check(&s, access(FAULTY_DEVICE, R_OK | W_OK) == 0, "access " FAULTY_DEVICE);
	if (image != MAP_FAILED)
		munmap(image, (size_t)st.st_size);
	if (fd >= 0)
		close(fd);
	step_end(&s);
}

static void unload_module(void)
{
	struct step s = {"module-unload", 0, 0};
	step_check(&s, delete_module(FAULTY_MODULE_NAME, O_NONBLOCK) == 0, "delete_module");
	step_check(&s, access(FAULTY_DEVICE, F_OK) != 0, FAULTY_DEVICE " still there");
	step_end(&s);
}

/* ---- one test program ---- */

static volatile int alarm_rang;

static void on_alarm(int sig)
{
	(void)sig;
	alarm_rang = 1;
}

static char *test_environment[] = {
	"HOME=/", "PATH=/bin:/usr/bin", "TERM=linux", 0,
};

static __attribute__((noreturn)) void start_test(const char *path)
{
	char *argv[2];
	int in = openat(AT_FDCWD, "/dev/null", O_RDONLY, 0);
	int out = openat(AT_FDCWD, LOG_FILE, O_WRONLY | O_CREAT | O_TRUNC, 0644);

	argv[0] = (char *)path;
	argv[1] = 0;
	setpgid(0, 0);
	if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0)
		_exit(125);
	close(in);
	close(out);
	chdir("/tmp");
	execve(path, argv, test_environment);
	write(2, "FAIL: execve failed\n", 20);
	_exit(126);
}

static char output[1 << 16];

static int contains(const char *s, size_t n, const char *needle, int any_case)
{
	size_t k = h_len(needle), i, j;
	for (i = 0; i + k <= n; i++) {
		for (j = 0; j < k; j++) {
			char c = s[i + j];
			if (any_case && c >= 'A' && c <= 'Z')
				c = (char)(c - 'A' + 'a');
			if (c != needle[j])
				break;
		}
		if (j == k)
			return 1;
	}
	return 0;
}

/* The first output line that holds one of the words, else the first line. */
static void add_first_line_with(struct line *l, const char *a, const char *b, int any_case)
{
	const char *p = output, *first = 0;
	size_t first_len = 0;
	while (*p) {
		const char *eol = p;
		while (*eol && *eol != '\n')
			eol++;
		if (!first) {
			first = p;
			first_len = (size_t)(eol - p);
		}
		if (contains(p, (size_t)(eol - p), a, any_case) ||
		    (b && contains(p, (size_t)(eol - p), b, any_case))) {
			add_n(l, p, (size_t)(eol - p) < 300 ? (size_t)(eol - p) : 300);
			return;
		}
		p = *eol ? eol + 1 : eol;
	}
	if (first)
		add_n(l, first, first_len < 300 ? first_len : 300);
	else
		add(l, "no output");
}

/* ": " and the output's line that starts with prefix, if it has one. */
static void add_line_starting(struct line *l, const char *prefix)
{
	const char *p = output;
	size_t k = h_len(prefix);
	while (*p) {
		const char *eol = p;
		while (*eol && *eol != '\n')
			eol++;
		if ((size_t)(eol - p) >= k && h_mem_eq(p, prefix, k)) {
			add(l, ": ");
			add_n(l, p, (size_t)(eol - p) < 300 ? (size_t)(eol - p) : 300);
			return;
		}
		p = *eol ? eol + 1 : eol;
	}
}

static void show_output(const char *name)
{
	const char *p = output;
	int shown = 0;
	while (*p && shown < LOG_LINES_SHOWN) {
		struct line l;
		l.len = 0;
		const char *eol = p;
		while (*eol && *eol != '\n')
			eol++;
		add(&l, "log ");
		add(&l, name);
		add(&l, ": ");
		add_n(&l, p, (size_t)(eol - p));
		emit(&l);
		shown++;
		p = *eol ? eol + 1 : eol;
	}
	if (*p)
		say("log ", name, ": ...");
}

static void run_test(const char *name, unsigned timeout)
{
	char path[256];
	struct line l;
	size_t n = h_len(name);
	long long start = now_ms();
	int status = 0, timed_out = 0, bad = 1;
	pid_t pid, got;

	if (n > sizeof path - 8) {
		failed++;
		say("FAIL ", name, ": name too long");
		return;
	}
	l.len = 0;
	add(&l, "/tests/");
	add(&l, name);
	for (size_t i = 0; i <= l.len; i++)
		path[i] = i < l.len ? l.text[i] : 0;
	l.len = 0;

	alarm_rang = 0;
	pid = fork();
	if (pid == 0)
		start_test(path);
	if (pid < 0) {
		failed++;
		say("FAIL ", name, ": fork failed");
		return;
	}
	setpgid(pid, pid);
	alarm(timeout);
	for (;;) {
		got = wait4(pid, &status, 0, 0);
		if (got == pid)
			break;
		if (got < 0 && errno == EINTR && alarm_rang && !timed_out) {
			timed_out = 1;
			kill(-pid, SIGKILL);
			kill(pid, SIGKILL);
			continue;
		}
		if (got < 0 && errno != EINTR)
			break;
	}
	alarm(0);
	/* Whatever the test left behind goes with it. */
	kill(-pid, SIGKILL);
	while (wait4(-1, 0, WNOHANG, 0) > 0)
		;
	if (read_file(LOG_FILE, output, sizeof output) < 0)
		output[0] = 0;

	if (timed_out) {
		failed++;
		add(&l, "FAIL ");
		add(&l, name);
		add(&l, ": timed out after ");
		add_dec(&l, timeout);
		add(&l, " s");
	} else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
		bad = 0;
		passed++;
		add(&l, "pass ");
		add(&l, name);
		add_line_starting(&l, "passed on ");
	} else if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
		bad = 0;
		skipped++;
		add(&l, "skip ");
		add(&l, name);
		add(&l, ": ");
		add_first_line_with(&l, "skip", 0, 1);
	} else {
		failed++;
		add(&l, "FAIL ");
		add(&l, name);
		if (WIFSIGNALED(status)) {
			add(&l, ": killed by signal ");
			add_dec(&l, WTERMSIG(status));
		} else {
			add(&l, ": status ");
			add_dec(&l, WEXITSTATUS(status));
		}
		add(&l, ": ");
		add_first_line_with(&l, "FAIL", "rror", 0);
	}
	emit(&l);
	if (bad)
		show_output(name);
	add(&l, "time ");
	add(&l, name);
	add(&l, ": ");
	add_dec(&l, now_ms() - start);
	add(&l, " ms");
	emit(&l);
}

/* ---- the plan ---- */

static char plan[1 << 16];

static unsigned long number_from_environment(const char *name, unsigned long fallback)
{
	const char *p = h_getenv(name);
	unsigned long v = 0;
	while (p && *p >= '0' && *p <= '9')
		v = v * 10 + (unsigned long)(*p++ - '0');
	return v ? v : fallback;
}

static void run_plan(unsigned timeout)
{
	struct line l;
	char *p;

	l.len = 0;
	if (read_file(PLAN, plan, sizeof plan) < 0) {
		failed++;
		say("FAIL init/plan: cannot open ", PLAN, "");
		return;
	}

	for (p = plan; *p;) {
		char *eol = p, *needs = 0;
		while (*eol && *eol != '\n')
			eol++;
		if (*eol)
			*eol++ = 0;
		for (char *q = p; *q; q++) {
			if (starts_with(q, " needs ")) {
				*q = 0;
				needs = q + 7;
				break;
			}
		}
		if (*p && needs) {
			not_run++;
			l.len = 0;
			add(&l, "not-run ");
			add(&l, p);
			add(&l, ": needs host program ");
			add(&l, needs);
			emit(&l);
		} else if (*p) {
			run_test(p, timeout);
		}
		p = eol;
	}
}

int main(void)
{
	struct sigaction act;
	unsigned timeout = (unsigned)number_from_environment("SYSTEST_TEST_TIMEOUT", 60);
	long long start;
	struct line l;
	l.len = 0;

	mount_all();
	set_clock(number_from_environment("SYSTEST_EPOCH", 0));
	start = now_ms();
	bring_up_loopback();
	act.sa_handler = on_alarm;
	act.sa_flags = 0; /* no SA_RESTART: the alarm ends the runner's wait */
	act.sa_restorer = 0;
	sigemptyset(&act.sa_mask);
	sigaction(SIGALRM, &act, 0);
	load_module();
	run_plan(timeout);
	unload_module();

	add(&l, "systest: ");
	add_dec(&l, passed);
	add(&l, " passed, ");
	add_dec(&l, failed);
	add(&l, " failed, ");
	add_dec(&l, skipped);
	add(&l, " skipped, ");
	add_dec(&l, not_run);
	add(&l, " not run in ");
	add_dec(&l, now_ms() - start);
	add(&l, " ms");
	emit(&l);
	say("systest: ", failed ? "FAIL" : "PASS", "");

	sync();
	reboot(RB_POWER_OFF);
	say("FAIL init/power-off: reboot returned", "", "");
	return 1;
}
