/*
 * Smoke /init for the system-test kernel, linked statically against the
 * cross compiler's GNU C library: proves the kernel boots, that devtmpfs,
 * proc and sysfs mount, and that the fault-injection module loads, behaves
 * as faulty.h says and unloads.  It stands in until the real runner, built
 * against tinyrt, takes its place.  Verdict: "smoke: PASS" or
 * "smoke: FAIL ..." on /dev/ttyS1 and the console; then power-off.
 */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/reboot.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "faulty.h"

static int failures;

static void say(const char *text)
{
	int fd = open("/dev/ttyS1", O_WRONLY | O_NOCTTY);

	if (fd >= 0) {
		write(fd, text, strlen(text));
		close(fd);
	}
	fputs(text, stdout);
	fflush(stdout);
}

static void check(int ok, const char *what)
{
	char line[256];

	if (ok)
		return;
	failures++;
	snprintf(line, sizeof line, "smoke: FAIL %s (errno %d)\n", what, errno);
	say(line);
}

static int module_listed(void)
{
	char line[256];
	int found = 0;
	FILE *f = fopen("/proc/modules", "r");

	if (!f)
		return -1;
	while (fgets(line, sizeof line, f))
		if (strncmp(line, FAULTY_MODULE_NAME " ", strlen(FAULTY_MODULE_NAME) + 1) == 0)
			found = 1;
	fclose(f);
	return found;
}

static int log_is(int fd, const char *want)
{
	char got[256];
	struct faulty_buffer b = { got, sizeof got - 1 };
	int n = ioctl(fd, FAULTY_GET_LOG, &b);

	if (n < 0 || n >= (int)sizeof got)
		return 0;
	got[n] = 0;
	if (strcmp(got, want) == 0)
		return 1;
	printf("log is \"%s\", expected \"%s\"\n", got, want);
	return 0;
}

static void check_device(void)
{
	int fd = open(FAULTY_DEVICE, O_RDWR);
	struct faulty_fault eintr_second = { 1, 1, EINTR };
	struct faulty_buffer data = { "abcdef", 6 };
	const char *text = "hello";
	size_t done = 0;
	char buf[8];

	check(fd >= 0, "open " FAULTY_DEVICE);
	if (fd < 0)
		return;

	/* A write loop against a two-byte limit is offered the rest each time. */
	check(ioctl(fd, FAULTY_SET_WRITE_LIMIT, 2) == 0, "set write limit");
	while (done < 5) {
		ssize_t n = write(fd, text + done, 5 - done);
		if (n <= 0)
			break;
		done += n;
	}
	check(done == 5, "write loop total");
	check(log_is(fd, "w5:hello=2\nw3:llo=2\nw1:o=1\n"), "write log");

	/* Short reads, one EINTR, then end of file. */
	check(ioctl(fd, FAULTY_CLEAR_LOG) == 0, "clear log");
	check(ioctl(fd, FAULTY_SET_READ_DATA, &data) == 0, "set read data");
	check(ioctl(fd, FAULTY_SET_READ_LIMIT, 4) == 0, "set read limit");
	check(ioctl(fd, FAULTY_SET_READ_FAULT, &eintr_second) == 0, "set read fault");
	check(read(fd, buf, 6) == 4 && memcmp(buf, "abcd", 4) == 0, "read 1");
	check(read(fd, buf, 2) == -1 && errno == EINTR, "read 2 EINTR");
	check(read(fd, buf, 2) == 2 && memcmp(buf, "ef", 2) == 0, "read 3");
	check(read(fd, buf, 2) == 0, "read at end");
	check(log_is(fd, "r6=4\nr2=-4\nr2=2\nr2=0\n"), "read log");

	/* A write fault fails the planned call only; bad requests are refused. */
	struct faulty_fault eio_first = { 0, 1, EIO };
	check(ioctl(fd, FAULTY_RESET) == 0, "reset");
	check(ioctl(fd, FAULTY_SET_WRITE_FAULT, &eio_first) == 0, "set write fault");
	check(write(fd, "ab", 2) == -1 && errno == EIO, "write EIO");
	check(write(fd, "ab", 2) == 2, "write after fault");
	check(log_is(fd, "w2:ab=-5\nw2:ab=2\n"), "fault log");
	check(lseek(fd, 0, SEEK_SET) == -1 && errno == ESPIPE, "lseek ESPIPE");
	check(ioctl(fd, 0xF7ff) == -1 && errno == ENOTTY, "unknown request");
	close(fd);
}

static void check_module(void)
{
	static char image[1 << 20];
	int fd = open("/" FAULTY_MODULE_NAME ".ko", O_RDONLY);
	ssize_t size = fd >= 0 ? read(fd, image, sizeof image) : -1;

	check(size > 0, "read module file");
	if (size <= 0)
		return;
	close(fd);
	check(syscall(SYS_init_module, image, (unsigned long)size, "") == 0, "init_module");
	check(module_listed() == 1, "module in /proc/modules");
	check_device();
	check(syscall(SYS_delete_module, FAULTY_MODULE_NAME, O_NONBLOCK) == 0, "delete_module");
	check(module_listed() == 0, "module gone from /proc/modules");
}

int main(void)
{
	struct utsname u;

	mkdir("/proc", 0555);
	mkdir("/sys", 0555);
	check(mount("devtmpfs", "/dev", "devtmpfs", 0, 0) == 0, "mount devtmpfs");
	check(mount("proc", "/proc", "proc", 0, 0) == 0, "mount proc");
	check(mount("sysfs", "/sys", "sysfs", 0, 0) == 0, "mount sysfs");
	if (uname(&u) == 0)
		printf("smoke: %s %s %s\n", u.sysname, u.release, u.machine);
	check_module();
	say(failures ? "smoke: FAIL\n" : "smoke: PASS\n");
	sync();
	reboot(RB_POWER_OFF);
	return 1;
}
