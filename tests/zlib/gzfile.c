/* zlib's gzip files over the library's descriptors, formatter, lseek and
 * strerror: gzprintf's integer conversions, a file written with every
 * writing call and read back with every reading call, the gzip header on
 * disk, the open flags of the x and e modes, a 64-bit z_off_t, and errors
 * of reads and writes reported with the system's text. */
#include "harness.h"
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <string.h>
#include <unistd.h>
#include <zlib.h>

static const struct {
	const char *format;
	long long value;
	const char *want;
} conversions[] = {
	{ "%d", INT_MIN, "-2147483648" },
	{ "%i", 42, "42" },
	{ "%u", -1, "4294967295" },
	{ "%x", 0xbeef, "beef" },
	{ "%X", 0xbeef, "BEEF" },
	{ "%o", 8, "10" },
	{ "%#x", 255, "0xff" },
	{ "%#o", 8, "010" },
	{ "[%5d]", -42, "[  -42]" },
	{ "[%-5d]", 42, "[42   ]" },
	{ "[%05d]", -42, "[-0042]" },
	{ "[%+d|% d]", 7, "[+7| 7]" },
	{ "%.3d", 5, "005" },
	{ "%ld", LONG_MAX, "2147483647" },
	{ "%lu", ULONG_MAX, "4294967295" },
	{ "%lld", LLONG_MIN, "-9223372036854775808" },
	{ "%llx", 0x123456789abcdefLL, "123456789abcdef" },
	{ "%hd", 0x18000, "-32768" },
	{ "%hhu", 0x1ff, "255" },
	{ "%c%c", 'o', "ok" },
	{ "100%%", 0, "100%" },
};

/* gzprintf of one conversion with its value passed as the format's type. */
static int print_one(gzFile f, const char *format, long long v)
{
	if (strstr(format, "ll"))
		return gzprintf(f, format, v);
	if (strchr(format, 'l'))
		return gzprintf(f, format, (long)v);
	if (strcmp(format, "%c%c") == 0)
		return gzprintf(f, format, (int)v, 'k');
	if (strstr(format, "%+d"))
		return gzprintf(f, format, (int)v, (int)v);
	return gzprintf(f, format, (int)v);
}

int main(void)
{
	char path[64], line[64], text[1024], expect[1024];
	unsigned char header[10];
	static char wide[9000];
	size_t i, at = 0;
	gzFile f;
	int fd, p[2];

	test_path(path, "/tmp/tinyrt-gzfile-");
	CHECK_EQ(sizeof(z_off_t), 8);
	CHECK_EQ((zlibCompileFlags() >> 6) & 3, 2);

	/* Write: each conversion on a line of its own, then the other writers. */
	f = gzopen(path, "wb9");
	CHECK(f != NULL);
	for (i = 0; i < sizeof conversions / sizeof conversions[0]; i++) {
		size_t n = strlen(conversions[i].want);
		test_case(conversions[i].format);
		CHECK_EQ(print_one(f, conversions[i].format, conversions[i].value), n);
		CHECK_EQ(gzputc(f, '\n'), '\n');
		memcpy(expect + at, conversions[i].want, n);
		at += n;
		expect[at++] = '\n';
	}
	test_case(0);
	CHECK_EQ(gzputs(f, "puts\n"), 5);
	CHECK_EQ(gzwrite(f, "write\n", 6), 6);
	CHECK_EQ(gzfwrite("fwrite\n", 1, 7, f), 7);
	memcpy(expect + at, "puts\nwrite\nfwrite\n", 18);
	at += 18;
	/* Output that the buffer cannot hold is refused whole, not cut. */
	memset(wide, 'w', sizeof wide - 1);
	CHECK_EQ(gzprintf(f, "%s", wide), 0);
	CHECK_EQ(gzclose(f), Z_OK);

	/* On disk: the gzip header (no name, no time, Unix) and the data. */
	fd = open(path, O_RDONLY);
	CHECK_EQ(read(fd, header, sizeof header), 10);
	CHECK_MEM(header, "\x1f\x8b\x08\0\0\0\0\0\x02\x03", 10);
	close(fd);

	/* Read back: lines with gzgets, one character with gzgetc and
	   gzungetc, a seek back with gzseek and gztell, the rest with gzread. */
	f = gzopen(path, "rb");
	CHECK(f != NULL);
	CHECK(gzgets(f, line, sizeof line) == line);
	CHECK_STR(line, "-2147483648\n");
	CHECK_EQ(gzgetc(f), '4');
	CHECK_EQ(gzungetc('4', f), '4');
	CHECK_EQ(gztell(f), 12);
	CHECK_EQ(gzseek(f, 0, SEEK_SET), 0);
	CHECK_EQ(gzread(f, text, sizeof text), at);
	CHECK_MEM(text, expect, at);
	CHECK(gzeof(f));
	CHECK_EQ(gzread(f, text, sizeof text), 0);
	CHECK_EQ(gzclose(f), Z_OK);

	/* The mode letters that become open flags: x refuses a file that
	   exists, e closes the descriptor on exec (the next free one). */
	errno = 0;
	CHECK(gzopen(path, "wbx") == NULL);
	CHECK_ERRNO(EEXIST);
	fd = open(path, O_RDONLY);
	close(fd);
	f = gzopen(path, "rbe");
	CHECK(f != NULL);
	CHECK_EQ(fcntl(fd, F_GETFD), FD_CLOEXEC);
	CHECK_EQ(gzclose(f), Z_OK);
	CHECK_EQ(fcntl(fd, F_GETFD), -1);

	/* A missing file: no handle, errno from the kernel. */
	errno = 0;
	CHECK(gzopen("/nonexistent/tinyrt/x.gz", "rb") == NULL);
	CHECK_ERRNO(ENOENT);

	/* A read that the kernel refuses: Z_ERRNO and strerror's text. */
	CHECK_EQ(pipe(p), 0);
	f = gzdopen(p[1], "rb");
	CHECK(f != NULL);
	CHECK_EQ(gzread(f, text, sizeof text), -1);
	{
		int err;
		const char *msg = gzerror(f, &err), *tail = strchr(msg, ' ');
		CHECK_EQ(err, Z_ERRNO);
		CHECK(strncmp(msg, "<fd:", 4) == 0);
		CHECK_STR(tail ? tail + 1 : msg, strerror(EBADF));
	}
	gzclose(f);
	/* A write that the kernel refuses shows when gzclose flushes. */
	f = gzdopen(p[0], "wb");
	CHECK(f != NULL);
	CHECK_EQ(gzputs(f, "lost"), 4);
	CHECK_EQ(gzclose(f), Z_ERRNO);
	unlink(path);
	return test_end();
}
