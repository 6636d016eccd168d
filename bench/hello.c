/* hello: the program of the start-up and size table, built from this one
 * source against tinyrt and against GNU libc.  It uses nothing but write,
 * so every library can build it the same way. */
#include <unistd.h>

int main(void)
{
	write(1, "hello, world\n", 13);
	return 0;
}
