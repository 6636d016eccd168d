// Single bytes, one system call each.  A byte comes back as 0..255, so
// 0xFF is not mistaken for EOF.
#include <stdio.h>

extern "C" {

int fgetc(FILE *stream)
{
    unsigned char c;
    return read_fully(&c, 1, stream) == 1 ? c : EOF;
}

int fputc(int c, FILE *stream)
{
    unsigned char byte = (unsigned char)c;
    return write_fully(&byte, 1, stream) == 1 ? byte : EOF;
}

int putchar(int c)
{
    return fputc(c, stdout);
}

int getchar_unlocked(void)
{
    return fgetc(stdin);
}

int fileno_unlocked(FILE *stream)
{
    return fileno(stream);
}

int fflush_unlocked(FILE *stream)
{
    return fflush(stream);
}

// No stream is locked: the _unlocked names are the same functions.
int getc_unlocked(FILE *stream) __attribute__((alias("fgetc")));
int fgetc_unlocked(FILE *stream) __attribute__((alias("fgetc")));
int putc_unlocked(int c, FILE *stream) __attribute__((alias("fputc")));
int fputc_unlocked(int c, FILE *stream) __attribute__((alias("fputc")));
int putchar_unlocked(int c) __attribute__((alias("putchar")));

}
