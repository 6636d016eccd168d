// The process-wide cells that start-up fills.  They live in the
// zero-filled area, so each reads 0 until start-up or a call writes it.
#include <errno.h>
#include <tinyrt.h>
#include <unistd.h>

extern "C" {
int errno;
char **environ;
unsigned long rt_page_size;
int rt_page_shift;
}
