/*
 * Streams: a FILE handle is its descriptor plus one, and nothing is
 * buffered, so there is nothing to flush.  The indicators and the
 * pushed-back byte are kept per descriptor.
 */
#ifndef __TINYRT_STDIO_H
#define __TINYRT_STDIO_H

#define __TINYRT_NEED_NULL
#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_ssize_t
#define __TINYRT_NEED_off_t
#define __TINYRT_NEED_va_list
#include <tinyrt/types.h>
#include <errno.h>

__TINYRT_BEGIN

/* Descriptor streams. */
/* A handle is never dereferenced: its value is the descriptor plus one, so
   a failed open (descriptor -1) is the null handle. */
typedef struct __tinyrt_file FILE;
#define stdin ((FILE *)1)
#define stdout ((FILE *)2)
#define stderr ((FILE *)3)
#define EOF (-1)
/* Nothing is buffered: BUFSIZ is only a size that suits a program's own
   buffer.  FILENAME_MAX is the longest path the kernel takes. */
#define BUFSIZ 8192
#define FILENAME_MAX 4096
#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2

/* Mode characters: r, w, a and +, the last of r, w, a deciding; x with w
   or a fails on a file that exists (O_EXCL); e sets O_CLOEXEC. */
FILE *fopen(const char *path, const char *mode);
/* The stream's descriptor number gets path, opened under mode (the old
   file is closed even when that fails); a null path changes only what
   fdopen would. */
FILE *freopen(const char *path, const char *mode, FILE *stream);
/* The handle of an open descriptor (null with EBADF for one that is not
   open); a mode beginning with a sets O_APPEND on it. */
FILE *fdopen(int fd, const char *mode);
/* Move the whole range unless end of file or an error comes first.  A
   signal ends a read (EINTR), and a write before any of it went out; a
   write under way is continued.  The result is the bytes moved. */
size_t read_fully(void *buffer, size_t count, FILE *stream);
size_t write_fully(const void *buffer, size_t count, FILE *stream);
/* Whole items moved. */
size_t fread(void *buffer, size_t size, size_t count, FILE *stream);
size_t fwrite(const void *buffer, size_t size, size_t count, FILE *stream);
int fgetc(FILE *stream);
/* Nothing after the newline leaves the descriptor (a regular file is read
   a block at a time and the offset moved back); null when end of file or
   an error came before any byte, or size is below 1. */
char *fgets(char *buffer, int size, FILE *stream);
int fputc(int c, FILE *stream);
/* The bytes written, or EOF when not all of them were. */
int fputs(const char *s, FILE *stream);
/* The string, then the newline: two writes; 1, or EOF when either
   failed. */
int puts(const char *s);
int putchar(int c);

/* A shell (/bin/sh -c command) at the other end of a pipe: mode "r"
   reads its output, "w" writes its input (an e may follow).  pclose
   waits for it and returns its status as waitpid gives it. */
FILE *popen(const char *command, const char *mode);
int pclose(FILE *stream);

/* Buffering modes: nothing is buffered, so every mode is accepted and
   none changes anything but timing; setvbuf returns 0. */
#define _IOFBF 0
#define _IOLBF 1
#define _IONBF 2
int setvbuf(FILE *stream, char *buffer, int mode, size_t size);
void setbuf(FILE *stream, char *buffer);

/* No stream is locked: these are the functions without _unlocked (the
   compiler itself makes fwrite_unlocked of fputs_unlocked). */
int getc_unlocked(FILE *stream);
int getchar_unlocked(void);
int putc_unlocked(int c, FILE *stream);
int putchar_unlocked(int c);
int fgetc_unlocked(FILE *stream);
int fputc_unlocked(int c, FILE *stream);
char *fgets_unlocked(char *buffer, int size, FILE *stream);
int fputs_unlocked(const char *s, FILE *stream);
size_t fread_unlocked(void *buffer, size_t size, size_t count, FILE *stream);
size_t fwrite_unlocked(const void *buffer, size_t size, size_t count, FILE *stream);
int ferror_unlocked(FILE *stream);
int feof_unlocked(FILE *stream);
void clearerr_unlocked(FILE *stream);
int fileno_unlocked(FILE *stream);
int fflush_unlocked(FILE *stream);

/* What a stream offers besides, over the descriptor itself.  Nothing is
   buffered, so there is nothing to flush. */
int close(int fd);
off_t lseek(int fd, off_t offset, int whence);

/* Stream state, kept per descriptor: the error indicator (set when a
   transfer fails), the end-of-file indicator (set when a read meets the
   end; it reports, and does not stop later reads) and one byte of
   push-back, which the next read takes first.  fopen, fdopen and fclose
   start the descriptor clear; clearerr clears both indicators; a
   successful fseek or rewind drops the push-back and the end of file. */
int ferror(FILE *stream);
int feof(FILE *stream);
void clearerr(FILE *stream);
int ungetc(int c, FILE *stream);
int fclose(FILE *stream);
int fseeko(FILE *stream, off_t offset, int whence);
off_t ftello(FILE *stream);
void rewind(FILE *stream);
/* A line up to and including the delimiter (getline: the newline) into
   *line, grown with realloc as needed (*size is its size), read as fgets
   reads, so that nothing after the delimiter leaves the descriptor.  The
   bytes read, or -1 at the end of the file with nothing read, or on an
   error (EINVAL for a null line or size, ENOMEM). */
ssize_t getdelim(char **line, size_t *size, int delimiter, FILE *stream);
ssize_t getline(char **line, size_t *size, FILE *stream);

static __inline__ int fileno(FILE *stream)
{
    return (int)((unsigned long)stream - 1);
}

static __inline__ int fflush(FILE *stream)
{
    (void)stream;
    return 0;
}

static __inline__ int getc(FILE *stream)
{
    return fgetc(stream);
}

static __inline__ int getchar(void)
{
    return fgetc(stdin);
}

static __inline__ int putc(int c, FILE *stream)
{
    return fputc(c, stream);
}

static __inline__ int fseek(FILE *stream, long offset, int whence)
{
    return fseeko(stream, offset, whence);
}

/* An offset that a long cannot hold is reported, not cut. */
static __inline__ long ftell(FILE *stream)
{
    off_t at = ftello(stream);
    if (at > 0x7fffffffL) {
        errno = EOVERFLOW;
        return -1;
    }
    return (long)at;
}

/* Formatted output. */
#define __TINYRT_PRINTF(format, first) __attribute__((__format__(__printf__, format, first)))
/* Every routine here returns the length of the whole output; the bounded
   ones store at most size bytes, the terminator included. */
int vsnprintf(char *buffer, size_t size, const char *format, __builtin_va_list args)
    __TINYRT_PRINTF(3, 0);
int snprintf(char *buffer, size_t size, const char *format, ...) __TINYRT_PRINTF(3, 4);
int vsprintf(char *buffer, const char *format, __builtin_va_list args)
    __TINYRT_PRINTF(2, 0);
int sprintf(char *buffer, const char *format, ...) __TINYRT_PRINTF(2, 3);
/* The text in a new heap block (*result, null on failure); -1 on failure. */
int vasprintf(char **result, const char *format, __builtin_va_list args)
    __TINYRT_PRINTF(2, 0);
int asprintf(char **result, const char *format, ...) __TINYRT_PRINTF(2, 3);
/* The whole text in one write (continued if the kernel takes part of
   it); the result is its length, or -1 when it was not all written.  A
   text of more than 1023 bytes is formatted again into a heap block;
   without one nothing is written and the result is -1 (ENOMEM). */
int vfprintf(FILE *stream, const char *format, __builtin_va_list args)
    __TINYRT_PRINTF(2, 0);
int fprintf(FILE *stream, const char *format, ...) __TINYRT_PRINTF(2, 3);
int vprintf(const char *format, __builtin_va_list args)
    __TINYRT_PRINTF(1, 0);
int printf(const char *format, ...) __TINYRT_PRINTF(1, 2);
/* fprintf to the descriptor's stream. */
int vdprintf(int fd, const char *format, __builtin_va_list args) __TINYRT_PRINTF(2, 0);
int dprintf(int fd, const char *format, ...) __TINYRT_PRINTF(2, 3);
/* "prefix: text of errno" and a newline on stderr; a null or empty prefix
   prints the text alone. */
void perror(const char *prefix);

/* Formatted input. */
/* Reads values out of a string under a format: d i o u x X p n c s [ and
   %, with *, a width and the modifiers hh h l ll j z t L q.  %s skips no
   leading white space.  Returns the number of values stored, or -1 when
   the input ended before anything was stored. */
int sscanf(const char *input, const char *format, ...) __attribute__((__format__(__scanf__, 2, 3)));
int vsscanf(const char *input, const char *format, __builtin_va_list args)
    __attribute__((__format__(__scanf__, 2, 0)));
/* The same from a stream, taking only the bytes the conversions take: the
   byte looked at and not taken is pushed back (ungetc).  -1 also when a
   read error came before anything was stored. */
int fscanf(FILE *stream, const char *format, ...) __attribute__((__format__(__scanf__, 2, 3)));
int vfscanf(FILE *stream, const char *format, __builtin_va_list args)
    __attribute__((__format__(__scanf__, 2, 0)));
int scanf(const char *format, ...) __attribute__((__format__(__scanf__, 1, 2)));
int vscanf(const char *format, __builtin_va_list args) __attribute__((__format__(__scanf__, 1, 0)));

/* Files. */
/* unlink, or rmdir when the path is a directory. */
int remove(const char *path);
int rename(const char *from, const char *to);

__TINYRT_END

/* The large-file names: offsets are 64-bit already. */
#if defined(_LARGEFILE64_SOURCE) || defined(_GNU_SOURCE)
#define __TINYRT_NEED_off64_t
#include <tinyrt/types.h>
__TINYRT_BEGIN
FILE *fopen64(const char *path, const char *mode);
int fseeko64(FILE *stream, off_t offset, int whence);
off_t ftello64(FILE *stream);
__TINYRT_END
#endif

#endif
