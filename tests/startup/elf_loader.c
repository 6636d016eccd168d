/* A program starts the way the kernel's ELF loader starts it: the image is
 * its interpreter, mapped at the image's fixed address; the program's own
 * ELF entry is main, which the kernel passes on as AT_ENTRY; and main is
 * called by the image's start-up straight away (it returns into the image,
 * not into code of the program).
 *
 * AT_BASE is the interpreter's load bias: 0 from the kernel, since the
 * image is linked where it is mapped; qemu-user gives the address itself. */
#include "harness.h"

#define IMAGE_BASE 0x0f800000UL
#define IMAGE_ENTRY 0x0f800200UL
enum { AT_NULL_ = 0, AT_PHDR_ = 3, AT_BASE_ = 7, AT_ENTRY_ = 9 };

static unsigned long aux[64];

static void read_auxv(void)
{
	unsigned long pairs[128];
	ssize_t n;
	int fd = openat(AT_FDCWD, "/proc/self/auxv", O_RDONLY, 0), i;
	CHECK(fd >= 0);
	n = fd >= 0 ? read(fd, pairs, sizeof pairs) : -1;
	CHECK(n > 0);
	for (i = 0; i + 1 < n / (ssize_t)sizeof pairs[0] && pairs[i] != AT_NULL_; i += 2)
		if (pairs[i] < sizeof aux / sizeof aux[0])
			aux[pairs[i]] = pairs[i + 1];
	if (fd >= 0)
		close(fd);
}

/* The ELF entry of a 32-bit big-endian file's header. */
static unsigned long entry_of(const unsigned char *header)
{
	return (unsigned long)header[24] << 24 | (unsigned long)header[25] << 16 |
	       (unsigned long)header[26] << 8 | header[27];
}

static unsigned long hex_at(const char **p)
{
	unsigned long v = 0;
	for (; (**p >= '0' && **p <= '9') || (**p >= 'a' && **p <= 'f'); (*p)++)
		v = v * 16 + (unsigned long)(**p <= '9' ? **p - '0' : **p - 'a' + 10);
	return v;
}

/* The end of the mapping that starts at the image's base, from the maps
 * ("start-end ..." lines in hexadecimal). */
static unsigned long image_text_end(void)
{
	static char maps[1 << 15];
	ssize_t n, got = 0;
	const char *p;
	int fd = openat(AT_FDCWD, "/proc/self/maps", O_RDONLY, 0);
	if (fd < 0)
		return 0;
	while (got < (ssize_t)sizeof maps - 1 && (n = read(fd, maps + got, sizeof maps - 1 - got)) > 0)
		got += n;
	close(fd);
	maps[got] = 0;
	for (p = maps; *p;) {
		unsigned long start = hex_at(&p);
		if (*p == '-' && start == IMAGE_BASE) {
			p++;
			return hex_at(&p);
		}
		while (*p && *p++ != '\n')
			;
	}
	return 0;
}

int main(void)
{
	unsigned long back = (unsigned long)__builtin_return_address(0);
	unsigned char header[52];
	unsigned long end;
	int fd;

	read_auxv();
	CHECK_EQ(aux[AT_BASE_], under_qemu_user() ? IMAGE_BASE : 0);
	CHECK_EQ(aux[AT_ENTRY_], (unsigned long)main);
	CHECK(aux[AT_PHDR_] != 0);
	CHECK_MEM((const char *)IMAGE_BASE, "\177ELF\1\2", 6); /* 32-bit, big-endian */
	CHECK_EQ(entry_of((const unsigned char *)IMAGE_BASE), IMAGE_ENTRY);

	fd = openat(AT_FDCWD, "/proc/self/exe", O_RDONLY, 0);
	CHECK(fd >= 0);
	CHECK_EQ(read(fd, header, sizeof header), sizeof header);
	CHECK_EQ(entry_of(header), (unsigned long)main);
	close(fd);

	end = image_text_end();
	CHECK(end > IMAGE_ENTRY);
	CHECK(back >= IMAGE_ENTRY && back < end);
	return test_end();
}
