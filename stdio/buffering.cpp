// Buffering modes: streams here write and read through at once, so every
// mode is accepted and none changes what a program sees, only how many
// system calls its output takes (which stays one per call).
#include <stdio.h>

extern "C" {

int setvbuf(FILE *stream, char *buffer, int mode, size_t size)
{
    (void)stream;
    (void)buffer;
    (void)mode;
    (void)size;
    return 0;
}

void setbuf(FILE *stream, char *buffer)
{
    setvbuf(stream, buffer, buffer ? _IOFBF : _IONBF, BUFSIZ);
}

}
