// "prefix: text" for the current errno, on standard error in one write.
// A null or empty prefix prints the text alone, as POSIX asks: the error
// helpers of many programs call perror(NULL).
#include <errno.h>
#include <stdio.h>
#include <string.h>

extern "C" void perror(const char *prefix)
{
    const char *text = strerror(errno);
    if (prefix && *prefix)
        fprintf(stderr, "%s: %s\n", prefix, text);
    else
        fprintf(stderr, "%s\n", text);
}
