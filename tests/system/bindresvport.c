/* bindresvport on loopback sockets of the real kernel: the first port is
 * 768 + process id mod 256, each call goes on from the last, the range
 * wraps from 1023 to 768, and once all 256 ports are taken a call fails
 * with EADDRINUSE after 256 binds.  Every socket is closed at the end, so
 * every port is released. */
#include "system.h"
#include <arpa/inet.h>
#include <sys/socket.h>

#define PORTS 256

int main(void)
{
	static int sockets[PORTS + 1];
	unsigned char taken[PORTS] = {0};
	struct sockaddr_in sin, bound;
	socklen_t length;
	int i, port, first = 768 + getpid() % 256, ok = 1;

	TEST_REAL_KERNEL_ONLY();
	for (i = 0; i <= PORTS; i++) {
		sockets[i] = socket(AF_INET, SOCK_DGRAM, 0);
		CHECK(sockets[i] >= 0);
	}
	for (i = 0; i < PORTS && ok; i++) {
		int want = 768 + (first - 768 + i) % PORTS;
		sin.sin_family = AF_INET;
		sin.sin_port = 0;
		sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		ok = bindresvport(sockets[i], i % 2 ? &sin : NULL) == 0;
		CHECK(ok);
		length = sizeof bound;
		CHECK_EQ(getsockname(sockets[i], (struct sockaddr *)&bound, &length), 0);
		port = ntohs(bound.sin_port);
		CHECK_EQ(port, want);
		CHECK_EQ(bound.sin_addr.s_addr, i % 2 ? htonl(INADDR_LOOPBACK) : htonl(INADDR_ANY));
		if (port >= 768 && port < 1024)
			taken[port - 768]++;
	}
	for (i = 0; i < PORTS; i++)
		CHECK_EQ(taken[i], 1);

	/* all taken: 256 failed binds, the last one's error */
	errno = 0;
	CHECK_FAILS(bindresvport(sockets[PORTS], NULL), EADDRINUSE);

	for (i = 0; i <= PORTS; i++)
		close(sockets[i]);
	/* released: the next call binds again */
	sockets[0] = socket(AF_INET, SOCK_DGRAM, 0);
	CHECK_EQ(bindresvport(sockets[0], NULL), 0);
	close(sockets[0]);
	return test_end();
}
