/*
 * Helpers of the system tests (tests/system/): checks that only a real
 * kernel allows, run by the system-test VM's /init (tools/systest).  Each
 * test starts with TEST_REAL_KERNEL_ONLY() and skips anywhere else.  Like
 * the harness, these use the library's system calls and nothing of its
 * formatting or string routines.
 */
#ifndef TINYRT_TEST_SYSTEM_H
#define TINYRT_TEST_SYSTEM_H

#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mount.h>

/* The ext2 fixture of the initramfs: tests/system/fixtures/ext2 made into
 * a 4 MiB file system with 4 KiB blocks. */
#define EXT2_FIXTURE "/systest/ext2.img"
#define EXT2_GREETING "hello from ext2\n"

/* A whole file into buf (at most size - 1 bytes, then a terminator);
 * the count read, or -1. */
static HARNESS_UNUSED long read_file(const char *path, char *buf, size_t size)
{
	size_t got = 0;
	int fd = openat(AT_FDCWD, path, O_RDONLY, 0);
	if (fd < 0)
		return -1;
	while (got < size - 1) {
		ssize_t n = read(fd, buf + got, size - 1 - got);
		if (n <= 0)
			break;
		got += (size_t)n;
	}
	close(fd);
	buf[got] = 0;
	return (long)got;
}

/* Write all of text to a file made for it (mode 0644, never one that
 * exists already); 0, or -1. */
static HARNESS_UNUSED int write_file(const char *path, const char *text)
{
	size_t n = h_len(text);
	int fd = openat(AT_FDCWD, path, O_WRONLY | O_CREAT | O_EXCL | O_LARGEFILE, 0644);
	int ok = fd >= 0 && write(fd, text, n) == (ssize_t)n && fsync(fd) == 0;
	if (fd >= 0)
		close(fd);
	return ok ? 0 : -1;
}

/* Whether a line of the file holds text. */
static HARNESS_UNUSED int file_has(const char *path, const char *text)
{
	static char buf[1 << 16];
	return read_file(path, buf, sizeof buf) >= 0 && h_find(buf, text) != 0;
}

/* path + the decimal n, into buf. */
static HARNESS_UNUSED char *with_number(char *buf, const char *path, unsigned n)
{
	char digits[24];
	char *p = h_format_dec(digits + sizeof digits, n);
	size_t i = h_len(path), k = (size_t)(digits + sizeof digits - p);
	h_copy(buf, path, i);
	h_copy(buf + i, p, k);
	buf[i + k] = 0;
	return buf;
}

/* ---- loop devices ---- */

#define LOOP_SET_FD_ 0x4C00
#define LOOP_CLR_FD_ 0x4C01
#define LOOP_CTL_GET_FREE_ 0x4C82

struct loop {
	int fd;
	char device[32];
};

/* A private copy of the ext2 fixture at image (each test starts from the
 * pristine file system), on a free loop device.  0, or -1. */
static HARNESS_UNUSED int loop_attach_fixture(struct loop *l, const char *image)
{
	static char block[1 << 16];
	int from = openat(AT_FDCWD, EXT2_FIXTURE, O_RDONLY, 0);
	int to = openat(AT_FDCWD, image, O_RDWR | O_CREAT | O_EXCL | O_LARGEFILE, 0600);
	int ctl = openat(AT_FDCWD, "/dev/loop-control", O_RDWR, 0);
	int free_index = ctl >= 0 ? ioctl(ctl, LOOP_CTL_GET_FREE_) : -1;
	int ok = from >= 0 && to >= 0 && free_index >= 0;
	ssize_t n;

	while (ok && (n = read(from, block, sizeof block)) > 0)
		ok = write(to, block, (size_t)n) == n;
	l->fd = -1;
	if (ok) {
		with_number(l->device, "/dev/loop", (unsigned)free_index);
		l->fd = openat(AT_FDCWD, l->device, O_RDWR, 0);
		ok = l->fd >= 0 && ioctl(l->fd, LOOP_SET_FD_, to) == 0;
	}
	if (from >= 0)
		close(from);
	if (to >= 0)
		close(to);
	if (ctl >= 0)
		close(ctl);
	return ok ? 0 : -1;
}

static HARNESS_UNUSED void loop_detach(struct loop *l)
{
	if (l->fd < 0)
		return;
	CHECK_EQ(ioctl(l->fd, LOOP_CLR_FD_, 0), 0);
	close(l->fd);
	l->fd = -1;
}

#endif
