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

}
