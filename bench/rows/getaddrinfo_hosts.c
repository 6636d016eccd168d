/* getaddrinfo of a name on the last line of a 21-line /etc/hosts (the
 * row's fixture, bench/rows/getaddrinfo_hosts.etc, shown as /etc to both
 * libraries by qemu's -L), IPv4, one stream socket, then freeaddrinfo. */
#include <netdb.h>
#include <string.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	struct addrinfo hints, *list;
	memset(&hints, 0, sizeof hints);
	hints.ai_family = AF_INET;
	hints.ai_socktype = SOCK_STREAM;
	for (unsigned long i = 0; i < n; i++) {
		if (getaddrinfo("target", "80", &hints, &list) != 0)
			return 1;
		freeaddrinfo(list);
		bench_clobber();
	}
	return 0;
}
