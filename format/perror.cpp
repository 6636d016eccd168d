// "prefix: text" for the current errno, on standard error in one write.
// The prefix is printed as it is: an empty one gives ": text", a null one
// "(null): text".
#include <errno.h>
#include <stdio.h>
#include <string.h>

extern "C" void perror(const char *prefix)
{
    fprintf(stderr, "%s: %s\n", prefix, strerror(errno));
}
