/* insmod FILE [PARAM...]: load a kernel module from FILE, a .ko or a
 * gzip-compressed .ko.gz, with the parameters given (name=value words).
 * The module is read, and inflated when compressed, into the heap. */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "tool.h"

/* Reads a whole module into the heap, inflates it when it opens with the gzip magic bytes, checks
   for an ELF header and hands the image to the kernel with the parameters joined into one string.
   main must set file before calling the helpers, which open it and name it in their messages. */
int init_module(void *image, unsigned long length, const char *parameters);

struct block {
	unsigned char *bytes;
	size_t length;
};

static const char *file;

/* For failures that errno does not describe, such as a bad format, so the reason comes as text. */
static void fail(const char *why)
{
	fprintf(stderr, "%s: %s: %s\n", tool_name, file, why);
	exit(1);
}

static struct block read_file(void)
{
	struct block b;
	struct stat st;
	FILE *f;
	int fd = open(file, O_RDONLY);
	if (fd < 0 || fstat(fd, &st) != 0)
		die(file);
	if (!S_ISREG(st.st_mode))
		fail("not a regular file");
	b.length = (size_t)st.st_size;
	/* malloc(0) may return NULL, which would look like a lack of memory, so an empty file asks for
	   one byte. */
	b.bytes = malloc(b.length ? b.length : 1);
	if (b.bytes == NULL)
		die(file);
	f = fdopen(fd, "r");
	if (f == NULL || fread(b.bytes, 1, b.length, f) != b.length)
		die(file);
	fclose(f);
	return b;
}

/* The whole gzip stream of packed, into a block that grows as it fills. */
static struct block inflate_file(struct block packed)
{
	struct block b;
	/* A first guess that leaves room even for tiny input: 1000 packed bytes give 8096, then 16192
	   if that fills. */
	size_t room = packed.length * 4 + 4096;
	z_stream z;
	int status;
	memset(&z, 0, sizeof z);
	/* Adding 16 makes zlib expect a gzip header and trailer instead of its own. */
	if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
		fail("cannot start the decompression");
	b.bytes = malloc(room);
	b.length = 0;
	if (b.bytes == NULL)
		die(file);
	z.next_in = packed.bytes;
	z.avail_in = (uInt)packed.length;
	do {
		if (b.length == room) {
			unsigned char *larger = realloc(b.bytes, room * 2);
			if (larger == NULL)
				die(file);
			b.bytes = larger;
			room *= 2;
		}
		/* Set on each pass, because realloc may have moved the block. */
		z.next_out = b.bytes + b.length;
		z.avail_out = (uInt)(room - b.length);
		status = inflate(&z, Z_NO_FLUSH);
		b.length = room - z.avail_out;
		/* There is always output room here, so no progress with no input left means the stream
		   ended early. */
		if (status == Z_BUF_ERROR && z.avail_in == 0)
			fail("compressed data cut short");
	} while (status == Z_OK || status == Z_BUF_ERROR);
	if (status != Z_STREAM_END)
		fail(z.msg ? z.msg : "corrupt compressed data");
	inflateEnd(&z);
	free(packed.bytes);
	return b;
}

int main(int argc, char **argv)
{
	struct block module;
	char *parameters;
	/* One for the terminator; each parameter then adds its length and a separator. */
	size_t length = 1;
	int i;
	tool_start(argv, "insmod");
	if (argc < 2 || argv[1][0] == '-')
		usage("FILE [PARAM...]");
	file = argv[1];
	for (i = 2; i < argc; i++)
		length += strlen(argv[i]) + 1;
	parameters = malloc(length);
	if (parameters == NULL)
		die("parameters");
	*parameters = '\0';
	for (i = 2; i < argc; i++) {
		if (i > 2)
			strcat(parameters, " ");
		strcat(parameters, argv[i]);
	}
	module = read_file();
	if (module.length >= 2 && module.bytes[0] == 0x1f && module.bytes[1] == 0x8b)
		module = inflate_file(module);
	if (module.length < 4 || memcmp(module.bytes, "\177ELF", 4) != 0)
		fail("not a kernel module");
	if (init_module(module.bytes, module.length, parameters) != 0)
		die(file);
	return 0;
}
