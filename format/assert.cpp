// Where a failed assert ends up: the report goes to standard output, and
// abort ends the process whatever became of it.
#include <assert.h>
#include <stdio.h>
#include <stdlib.h>

extern "C" void report_failed_assertion(const char *expression, const char *file, unsigned int line)
{
    printf("Assertion %s failed, file %s, line %u\n", expression, file, line);
    abort();
}
