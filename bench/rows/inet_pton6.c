/* inet_pton of an IPv6 text with a "::". */
#include <arpa/inet.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	unsigned char address[16];
	for (unsigned long i = 0; i < n; i++) {
		bench_clobber();
		bench_keep(inet_pton(AF_INET6, "2001:db8:85a3::8a2e:370:7334", address));
		bench_keep(address[15]);
	}
	return 0;
}
