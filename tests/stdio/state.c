/* The stream state kept per descriptor: the end-of-file indicator at the
 * end of a pipe, the error indicator after a write into a pipe with no
 * reader (SIGPIPE ignored) and after a failed print, clearerr; ungetc's
 * one byte taken first by fgetc, fgets and fread; fseek, rewind and ftell
 * with a byte pushed back; a new fopen or fdopen on a reused descriptor
 * starting clear; descriptors far apart keeping their own state; and no
 * record left behind once the state is cleared. */
#include "harness.h"
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>

extern unsigned int stream_high_count;

static FILE *feed(const char *bytes)
{
	int p[2];
	if (pipe(p) != 0)
		return 0;
	write(p[1], bytes, h_len(bytes));
	close(p[1]);
	return fdopen(p[0], "r");
}

static void end_of_file(void)
{
	FILE *f = feed("ab");
	CHECK(!feof(f) && !ferror(f));
	CHECK_EQ(fgetc(f), 'a');
	CHECK_EQ(fgetc(f), 'b');
	CHECK(!feof(f)); /* not yet met */
	CHECK_EQ(fgetc(f), EOF);
	CHECK(feof(f) && !ferror(f));
	CHECK_EQ(fgetc(f), EOF);
	CHECK(feof(f));
	clearerr(f);
	CHECK(!feof(f) && !ferror(f));
	CHECK_EQ(fclose(f), 0);
	CHECK_EQ(stream_high_count, 0);
}

static void failed_writes(void)
{
	int p[2];
	FILE *w;
	char buf[8];
	signal(SIGPIPE, SIG_IGN);
	CHECK_EQ(pipe(p), 0);
	close(p[0]);
	w = fdopen(p[1], "w");
	CHECK_EQ(fputc('x', w), EOF);
	CHECK_ERRNO(EPIPE);
	CHECK(ferror(w) && !feof(w));
	clearerr(w);
	CHECK(!ferror(w));
	CHECK(fprintf(w, "%d", 42) <= 0);
	CHECK(ferror(w));
	clearerr(w);
	CHECK_EQ(fwrite("abc", 1, 3, w), 0);
	CHECK(ferror(w));
	fclose(w);
	/* a read error: a descriptor open only for writing */
	CHECK_EQ(pipe(p), 0);
	w = fdopen(p[1], "w");
	CHECK(fgets(buf, sizeof buf, w) == 0);
	CHECK(ferror(w) && !feof(w));
	fclose(w);
	close(p[0]);
	signal(SIGPIPE, SIG_DFL);
	CHECK_EQ(stream_high_count, 0);
}

static void push_back(void)
{
	FILE *f = feed("bc\nd\377");
	char line[16];
	CHECK_EQ(ungetc('a', f), 'a');
	CHECK_EQ(ungetc('z', f), EOF); /* one byte of push-back */
	CHECK_EQ(fgetc(f), 'a');
	CHECK_EQ(ungetc(0x178, f), 0x78); /* as unsigned char */
	CHECK(fgets(line, sizeof line, f) == line);
	CHECK_STR(line, "xbc\n");
	CHECK_EQ(ungetc(EOF, f), EOF);
	CHECK_EQ(ungetc('e', f), 'e');
	CHECK_EQ(fread(line, 1, 3, f), 3);
	CHECK_MEM(line, "ed\377", 3);
	CHECK_EQ(fgetc(f), EOF);
	CHECK(feof(f));
	/* a byte pushed back at the end undoes the end of file */
	CHECK_EQ(ungetc(0xff, f), 0xff);
	CHECK(!feof(f));
	CHECK_EQ(getc(f), 0xff);
	CHECK_EQ(getc(f), EOF);
	fclose(f);
	CHECK_EQ(stream_high_count, 0);
}

static void positions(const char *path)
{
	FILE *f = fopen(path, "w+");
	char c;
	CHECK(f != 0);
	CHECK_EQ(fputs("hello", f), 5);
	rewind(f);
	CHECK_EQ(fgetc(f), 'h');
	CHECK_EQ(fgetc(f), 'e');
	CHECK_EQ(ungetc('E', f), 'E');
	CHECK_EQ(ftell(f), 1); /* the pushed byte counts as unread */
	CHECK_EQ(ftello(f), 1);
	CHECK_EQ(fseek(f, 4, SEEK_SET), 0);
	CHECK_EQ(fgetc(f), 'o'); /* the push-back went with the seek */
	CHECK_EQ(fgetc(f), EOF);
	CHECK(feof(f));
	CHECK_EQ(fseek(f, 0, SEEK_END), 0);
	CHECK(!feof(f));
	CHECK_EQ(read(fileno(f), &c, 1), 0);
	CHECK_EQ(fread(&c, 1, 1, f), 0);
	CHECK(feof(f));
	CHECK_EQ(fseek(f, -1, SEEK_SET), -1);
	CHECK(feof(f)); /* a failed seek changes nothing */
	rewind(f);
	CHECK(!feof(f));
	CHECK_EQ(fgetc(f), 'h');
	fclose(f);
}

static void new_streams_start_clear(const char *path)
{
	FILE *f = feed(""), *g;
	int fd = fileno(f);
	CHECK_EQ(fgetc(f), EOF);
	CHECK_EQ(ungetc('q', f), 'q');
	CHECK_EQ(write(fd, "", 0), -1); /* a read end: EBADF */
	/* closed behind the library's back: the state stays with the number */
	close(fd);
	CHECK_EQ(fgetc(f), 'q');
	CHECK_EQ(fgetc(f), EOF); /* EBADF now */
	CHECK(!feof(f) && ferror(f)); /* the ungetc ended the first end of file */
	g = fopen(path, "r");
	CHECK_EQ(fileno(g), fd); /* the lowest free number: the same one */
	CHECK(!feof(g) && !ferror(g));
	CHECK_EQ(fgetc(g), 'h'); /* nothing pushed back carried over */
	CHECK_EQ(ungetc('Q', g), 'Q');
	g = fdopen(fileno(g), "r");
	CHECK_EQ(fgetc(g), 'e');
	fclose(g);
	CHECK_EQ(stream_high_count, 0);
}

static void far_apart(void)
{
	unsigned long long limit[2] = {0, 0};
	int fds[40], i, high;
	FILE *f = feed("");
	syscall(SYS_prlimit64, 0L, 7L, 0L, (long)limit);
	high = limit[0] > 1 << 20 ? 1 << 20 : (int)limit[0];
	high--;
	CHECK_EQ(dup2(fileno(f), high), high);
	for (i = 0; i < 40; i++) {
		fds[i] = dup(fileno(f));
		if (i % 3 == 0)
			ungetc('0' + i % 10, fdopen(fds[i], "r"));
	}
	CHECK_EQ(fgetc(fdopen(high, "r")), EOF);
	CHECK(feof((FILE *)(unsigned long)(high + 1)));
	for (i = 0; i < 40; i++) {
		FILE *s = (FILE *)(unsigned long)(fds[i] + 1);
		CHECK(!feof(s));
		CHECK_EQ(fgetc(s), i % 3 == 0 ? '0' + i % 10 : EOF);
		CHECK(feof(s) == (i % 3 != 0));
		fclose(s);
	}
	CHECK(feof((FILE *)(unsigned long)(high + 1)));
	close(high);
	fclose(f);
	/* high was closed, not fclose'd: its record stays, cleared or not,
	   so that nothing it records later needs memory. */
	CHECK_EQ(stream_high_count, high >= 1024);
	clearerr((FILE *)(unsigned long)(high + 1));
	CHECK_EQ(stream_high_count, high >= 1024);
	fclose((FILE *)(unsigned long)(high + 1));
	CHECK_EQ(stream_high_count, 0);
}

/* A seek counted from the current position counts from the stream's,
   before the byte pushed back. */
static void seek_after_ungetc(const char *path)
{
	static const struct {
		long offset;
		int want;
	} cases[] = {{0, 'a'}, {1, 'b'}, {2, 'c'}, {-1, EOF}};
	size_t i;
	FILE *f = fopen(path, "w+");
	CHECK_EQ(fputs("abc", f), 3);
	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		rewind(f);
		CHECK_EQ(fgetc(f), 'a');
		CHECK_EQ(ungetc('a', f), 'a');
		CHECK_EQ(ftell(f), 0);
		CHECK_EQ(fseek(f, cases[i].offset, SEEK_CUR), cases[i].want == EOF ? -1 : 0);
		if (cases[i].want != EOF) {
			CHECK_EQ(ftell(f), cases[i].offset);
			CHECK_EQ(fgetc(f), cases[i].want);
		} else {
			CHECK_EQ(fgetc(f), 'a'); /* a failed seek keeps the byte */
		}
	}
	/* A byte pushed back after two reads: one before the descriptor. */
	rewind(f);
	fgetc(f);
	fgetc(f);
	CHECK_EQ(ungetc('X', f), 'X');
	CHECK_EQ(fseek(f, 0, SEEK_CUR), 0);
	CHECK_EQ(fgetc(f), 'b');
	fclose(f);
}

/* With the heap exhausted no indicator is lost: the low descriptors have
   cells of their own, and a stream on a high one is refused (ENOMEM) when
   its record cannot be made, never made without one. */
static void exhausted_heap(void)
{
	unsigned long long limit[2] = {0, 0};
	int p[2], fds[16], made = 0, refused = 0, i, high;
	CHECK_EQ(pipe(p), 0);
	close(p[0]);
	signal(SIGPIPE, SIG_IGN);
	syscall(SYS_prlimit64, 0L, 7L, 0L, (long)limit);
	high = limit[0] > 1 << 20 ? 1 << 20 : (int)limit[0];
	if (!reserve_address_space()) {
		test_left_out("no address space could be reserved");
		return;
	}
	while (malloc(16))
		; /* the free blocks too */
	for (i = 0; i < 16; i++) {
		fds[i] = dup(p[1]);
		CHECK_EQ(fputc('x', fdopen(fds[i], "w")), EOF);
	}
	for (i = 0; i < 16; i++)
		CHECK(ferror((FILE *)(unsigned long)(fds[i] + 1)));
	/* High descriptors: each stream that was made keeps its error. */
	for (i = 1; i <= 64 && high - i >= 1024; i++) {
		FILE *s;
		CHECK_EQ(dup2(p[1], high - i), high - i);
		errno = 0;
		s = fdopen(high - i, "w");
		if (!s) {
			CHECK_ERRNO(ENOMEM);
			close(high - i);
			refused++;
			continue;
		}
		made++;
		CHECK_EQ(fputs("x", s), EOF);
	}
	for (i = 1; i <= 64 && high - i >= 1024; i++) {
		FILE *s = (FILE *)(unsigned long)(high - i + 1);
		if (fcntl(high - i, F_GETFD) >= 0) {
			CHECK(ferror(s));
			fclose(s);
		}
	}
	release_address_space();
	for (i = 0; i < 16; i++)
		fclose((FILE *)(unsigned long)(fds[i] + 1));
	close(p[1]);
	signal(SIGPIPE, SIG_DFL);
	CHECK(high < 1024 + 64 || refused > 0);
	CHECK_EQ(stream_high_count, 0);
	(void)made;
}

int main(void)
{
	char path[64];
	test_path(path, "/tmp/tinyrt-state-");
	end_of_file();
	failed_writes();
	push_back();
	positions(path);
	new_streams_start_clear(path);
	far_apart();
	seek_after_ungetc(path);
	exhausted_heap();
	unlink(path);
	return test_end();
}
