/* inet_ntop of an IPv4 address. */
#include <arpa/inet.h>
#include "bench.h"

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	static const unsigned char address[4] = {192, 168, 100, 200};
	/* Sixteen bytes hold the longest dotted IPv4 text, 15 characters, and its terminator; this
	   address takes all 15. */
	char text[16];
	for (unsigned long i = 0; i < n; i++) {
		bench_clobber();
		bench_keep(inet_ntop(AF_INET, address, text, sizeof text));
	}
	return 0;
}
