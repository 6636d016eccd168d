/* getaddrinfo of a name that only DNS knows, answered by a server the
 * program forks on 127.0.0.1:53 in a network namespace of its own (the
 * row's fixture, bench/rows/getaddrinfo_dns.etc, shown as /etc to both
 * libraries by qemu's -L, names that server).  The server's work is its
 * own process's, which the count leaves out.  Needs root for the
 * namespace; exits 2 without it. */
#define _GNU_SOURCE /* unshare and CLONE_NEWNET in GNU libc */
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include "bench.h"

static void serve(int fd)
{
	unsigned char m[600];
	static const unsigned char record[16] = {0xc0, 12, 0, 1, 0, 1, 0, 0, 1, 0, 0, 4, 192, 0, 2, 100};
	for (;;) {
		struct sockaddr_in from;
		socklen_t size = sizeof from;
		long n = recvfrom(fd, m, 512, 0, (struct sockaddr *)&from, &size);
		if (n < 17)
			continue;
		m[2] = 0x81, m[3] = 0x80;
		m[6] = m[8] = m[9] = m[10] = m[11] = 0;
		m[7] = 0;
		if (m[n - 3] == 1) { /* type A: the one answer */
			m[7] = 1;
			memcpy(m + n, record, sizeof record);
			n += sizeof record;
		}
		sendto(fd, m, (size_t)n, 0, (struct sockaddr *)&from, size);
	}
}

int main(int argc, char **argv)
{
	unsigned long n = bench_count(argc, argv);
	struct addrinfo hints, *list;
	struct sockaddr_in a;
	struct ifreq r;
	int fd, s;

	if (unshare(CLONE_NEWNET) != 0)
		return 2;
	s = socket(AF_INET, SOCK_DGRAM, 0);
	memset(&r, 0, sizeof r);
	strcpy(r.ifr_name, "lo");
	r.ifr_flags = IFF_UP | IFF_LOOPBACK | IFF_RUNNING;
	if (ioctl(s, SIOCSIFFLAGS, &r) != 0)
		return 2;
	memset(&a, 0, sizeof a);
	a.sin_family = AF_INET;
	a.sin_port = htons(53);
	a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	fd = socket(AF_INET, SOCK_DGRAM, 0);
	if (bind(fd, (struct sockaddr *)&a, sizeof a) != 0)
		return 2;
	if (fork() == 0) {
		prctl(PR_SET_PDEATHSIG, SIGKILL); /* ends with the measured process */
		alarm(60);
		serve(fd);
	}
	close(fd);
	memset(&hints, 0, sizeof hints);
	hints.ai_family = AF_INET;
	hints.ai_socktype = SOCK_STREAM;
	for (unsigned long i = 0; i < n; i++) {
		if (getaddrinfo("target.example.test", "80", &hints, &list) != 0)
			return 1;
		freeaddrinfo(list);
		bench_clobber();
	}
	return 0;
}
