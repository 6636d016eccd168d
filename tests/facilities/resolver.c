/* The resolver against a DNS server of the test's own on the loopback
 * addresses 127.0.0.2 and 127.0.0.1 (a forked child, UDP and TCP), with
 * fixture files for resolv.conf, hosts and services: numeric addresses,
 * the hosts file, A and AAAA records, CNAME chains, the search list,
 * NXDOMAIN, SERVFAIL, a cut reply answered again over TCP, a silent
 * server (the time-out, then the next server), and the hostile replies:
 * a wrong id, a wrong question, a reply from another port, a compression
 * pointer loop, a pointer forward, a record longer than the packet, a
 * CNAME loop, a name with bytes no host name has, a datagram longer than
 * 512 bytes.  Each is refused or handled as the RFCs say, nothing is read
 * outside a packet (guard pages under dn_expand), and no descriptor is
 * left open.  In a network namespace of its own where it can make one. */
#include <arpa/inet.h>
#include <arpa/nameser.h>
#include <errno.h>
#include <fcntl.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <resolv.h>
#include <sched.h>
#include <signal.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include "harness.h"
#include "system_files.h"

extern unsigned short resolver_port;

static int own_namespace; /* only loopback there */

/* The file of that name, written anew. */
static void put_text(const char *name, const char *text)
{
	remove_file(name);
	put_file(name, text, strlen(text));
}

/* ---- the server ---- */

static int put_name(unsigned char *p, const char *name)
{
	int n = 0;
	while (*name) {
		const char *dot = strchr(name, '.');
		int k = dot ? (int)(dot - name) : (int)strlen(name);
		p[n++] = (unsigned char)k;
		memcpy(p + n, name, k);
		n += k;
		name += k + (dot != 0);
	}
	p[n++] = 0;
	return n;
}

struct message {
	unsigned char b[4096];
	int n;
};

/* One answer record; owner null: a pointer to the question's name. */
static void answer(struct message *m, const char *owner, int type, const void *data, int length)
{
	unsigned char *p = m->b + m->n;
	if (owner) {
		p += put_name(p, owner);
	} else {
		*p++ = 0xc0;
		*p++ = 12;
	}
	*p++ = 0, *p++ = (unsigned char)type, *p++ = 0, *p++ = 1;  /* type, class IN */
	*p++ = 0, *p++ = 0, *p++ = 1, *p++ = 0;                      /* ttl */
	*p++ = (unsigned char)(length >> 8), *p++ = (unsigned char)length;
	memcpy(p, data, length);
	m->n = (int)(p + length - m->b);
	m->b[7]++;
}

static void answer_name(struct message *m, const char *owner, int type, const char *target)
{
	unsigned char wire[256];
	answer(m, owner, type, wire, put_name(wire, target));
}

static void answer_v4(struct message *m, const char *owner, int a, int b, int c, int d)
{
	unsigned char bytes[4];
	bytes[0] = (unsigned char)a, bytes[1] = (unsigned char)b, bytes[2] = (unsigned char)c, bytes[3] = (unsigned char)d;
	answer(m, owner, 1, bytes, 4);
}

/* The reply's header and question from the query; name in lower case. */
static int start_reply(struct message *m, const unsigned char *q, int n, char *name, int *type)
{
	int at = 12, out = 0;
	if (n < 17)
		return -1;
	while (at < n && q[at]) {
		int k = q[at++], i;
		if (k > 63 || at + k > n)
			return -1;
		if (out)
			name[out++] = '.';
		for (i = 0; i < k; i++) {
			char c = (char)q[at + i];
			name[out++] = c >= 'A' && c <= 'Z' ? (char)(c + 32) : c;
		}
		at += k;
	}
	name[out] = 0;
	at++;
	if (at + 4 > n)
		return -1;
	*type = q[at] << 8 | q[at + 1];
	at += 4;
	memcpy(m->b, q, at);
	m->b[2] = 0x81;            /* a reply; recursion desired */
	m->b[3] = 0x80;            /* recursion available, no error */
	m->b[6] = m->b[7] = 0;     /* answers */
	m->b[8] = m->b[9] = m->b[10] = m->b[11] = 0;
	m->n = at;
	return 0;
}

/* The server's answer for a name; 0 for no reply at all. */
static int respond(struct message *m, const char *name, int type, int second, int tcp)
{
	static const unsigned char v6[16] = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
	if (strcmp(name, "a.test") == 0) {
		if (type == 1)
			answer_v4(m, 0, 192, 0, 2, 1);
	} else if (strcmp(name, "both.test") == 0) {
		if (type == 1)
			answer_v4(m, 0, 192, 0, 2, 2);
		if (type == 28)
			answer(m, 0, 28, v6, 16);
	} else if (strcmp(name, "alias.test") == 0) {
		/* the chain in the order a server need not keep */
		if (type == 1)
			answer_v4(m, "a.test", 192, 0, 2, 1);
		answer_name(m, "mid.test", 5, "a.test");
		answer_name(m, 0, 5, "mid.test");
	} else if (strcmp(name, "nx.test") == 0 || strcmp(name, "9.2.0.192.in-addr.arpa") == 0) {
		m->b[3] |= 3;
	} else if (strcmp(name, "fail.test") == 0) {
		m->b[3] |= 2;
	} else if (strcmp(name, "big.test") == 0) {
		int i;
		if (!tcp) {
			m->b[2] |= 2; /* cut: ask again over TCP */
		} else if (type == 1) {
			for (i = 0; i < 40; i++)
				answer_v4(m, 0, 192, 0, 2, 100 + i);
		}
	} else if (strcmp(name, "slow.test") == 0) {
		if (!second)
			return 0;
		if (type == 1)
			answer_v4(m, 0, 192, 0, 2, 9);
	} else if (strcmp(name, "short.example.test") == 0) {
		if (type == 1)
			answer_v4(m, 0, 192, 0, 2, 5);
	} else if (strcmp(name, "1.2.0.192.in-addr.arpa") == 0) {
		answer_name(m, 0, 12, "host.test");
	} else if (strcmp(name, "loop.test") == 0) {
		/* the owner is a pointer to itself */
		int at = m->n;
		answer_v4(m, 0, 192, 0, 2, 66);
		m->b[at] = 0xc0, m->b[at + 1] = (unsigned char)at;
	} else if (strcmp(name, "forward.test") == 0) {
		int at = m->n;
		answer_v4(m, 0, 192, 0, 2, 66);
		m->b[at + 1] = (unsigned char)(m->n - 2); /* into the record's own data */
	} else if (strcmp(name, "pastend.test") == 0) {
		answer_v4(m, 0, 192, 0, 2, 66);
		m->b[m->n - 5] = 200; /* the data's length, past the packet */
	} else if (strcmp(name, "cnameloop.test") == 0) {
		answer_name(m, 0, 5, "loop2.test");
		answer_name(m, "loop2.test", 5, "cnameloop.test");
		answer_v4(m, "loop2.test", 192, 0, 2, 66);
	} else if (strcmp(name, "badname.test") == 0) {
		answer_name(m, 0, 5, "bad\001name.test");
		answer_v4(m, "bad\001name.test", 192, 0, 2, 66);
	} else if (strcmp(name, "oversized.test") == 0) {
		while (m->n < 600)
			answer_v4(m, 0, 192, 0, 2, 66);
	} else {
		m->b[3] |= 3;
	}
	return 1;
}

static void serve_udp(int fd, int other, int second)
{
	unsigned char q[512];
	struct sockaddr_in from;
	socklen_t size = sizeof from;
	struct message m;
	char name[256];
	int type;
	long n = recvfrom(fd, q, sizeof q, 0, (struct sockaddr *)&from, &size);
	if (n <= 0 || start_reply(&m, q, (int)n, name, &type) != 0)
		return;
	if (strcmp(name, "forged.test") == 0) {
		struct message f = m;
		answer_v4(&f, 0, 192, 0, 2, 66);
		f.b[1] ^= 1; /* a wrong id */
		sendto(fd, f.b, f.n, 0, (struct sockaddr *)&from, size);
		f.b[1] ^= 1;
		f.b[13] = 'x'; /* a wrong question: "xorged.test" */
		sendto(fd, f.b, f.n, 0, (struct sockaddr *)&from, size);
		f.b[13] = 'f';
		sendto(other, f.b, f.n, 0, (struct sockaddr *)&from, size); /* from another port */
		answer_v4(&m, 0, 192, 0, 2, 7);
		sendto(fd, m.b, m.n, 0, (struct sockaddr *)&from, size);
		return;
	}
	if (respond(&m, name, type, second, 0))
		sendto(fd, m.b, m.n, 0, (struct sockaddr *)&from, size);
}

static int read_all(int fd, unsigned char *p, int n)
{
	int got = 0;
	while (got < n) {
		long k = read(fd, p + got, n - got);
		if (k <= 0)
			return -1;
		got += (int)k;
	}
	return 0;
}

static void serve_tcp(int listener, int second)
{
	unsigned char q[514];
	struct message m;
	char name[256];
	struct sockaddr_in from;
	socklen_t size = sizeof from;
	/* with an address: qemu-user's trace of accept(fd, 0, 0) takes it down */
	int type, n, fd = accept(listener, (struct sockaddr *)&from, &size);
	if (fd < 0)
		return;
	if (read_all(fd, q, 2) == 0 && (n = q[0] << 8 | q[1]) <= 512 && read_all(fd, q + 2, n) == 0 &&
	    start_reply(&m, q + 2, n, name, &type) == 0 && respond(&m, name, type, second, 1)) {
		unsigned char prefix[2];
		prefix[0] = (unsigned char)(m.n >> 8), prefix[1] = (unsigned char)m.n;
		write(fd, prefix, 2);
		write(fd, m.b, m.n);
	}
	close(fd);
}

static int bound(int type, const char *address, int port)
{
	struct sockaddr_in a;
	int fd = socket(AF_INET, type, 0), one = 1;
	memset(&a, 0, sizeof a);
	a.sin_family = AF_INET;
	a.sin_port = htons((unsigned short)port);
	inet_pton(AF_INET, address, &a.sin_addr);
	setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
	if (bind(fd, (struct sockaddr *)&a, sizeof a) != 0) {
		close(fd);
		return -1;
	}
	if (type == SOCK_STREAM)
		listen(fd, 8);
	return fd;
}

static int server_port;
static pid_t server_pid;
static int server_stop;

/* Sockets on 127.0.0.2 (the first server, silent for slow.test) and
 * 127.0.0.1, UDP and TCP, the same port; the child serves until the
 * pipe from the parent closes (60 s at most). */
static int start_server(void)
{
	int fds[5], stop[2], port, attempt;
	struct sockaddr_in a;
	socklen_t size = sizeof a;
	for (attempt = 0; attempt < 20; attempt++) {
		fds[0] = bound(SOCK_DGRAM, "127.0.0.2", 0);
		if (fds[0] < 0)
			return -1;
		getsockname(fds[0], (struct sockaddr *)&a, &size);
		port = ntohs(a.sin_port);
		fds[1] = bound(SOCK_DGRAM, "127.0.0.1", port);
		fds[2] = bound(SOCK_STREAM, "127.0.0.2", port);
		fds[3] = bound(SOCK_STREAM, "127.0.0.1", port);
		fds[4] = bound(SOCK_DGRAM, "127.0.0.1", 0); /* the forger's */
		if (fds[1] >= 0 && fds[2] >= 0 && fds[3] >= 0 && fds[4] >= 0)
			break;
		for (int i = 0; i < 5; i++)
			if (fds[i] >= 0)
				close(fds[i]);
	}
	if (attempt == 20 || pipe(stop) != 0)
		return -1;
	server_pid = fork();
	if (server_pid == 0) {
		close(stop[1]);
		alarm(60);
		for (;;) {
			struct pollfd p[5];
			int i;
			for (i = 0; i < 4; i++)
				p[i].fd = fds[i], p[i].events = POLLIN, p[i].revents = 0;
			p[4].fd = stop[0], p[4].events = POLLIN, p[4].revents = 0;
			if (poll(p, 5, -1) < 0)
				continue;
			if (p[4].revents)
				_exit(0);
			if (p[0].revents)
				serve_udp(fds[0], fds[4], 0);
			if (p[1].revents)
				serve_udp(fds[1], fds[4], 1);
			if (p[2].revents)
				serve_tcp(fds[2], 0);
			if (p[3].revents)
				serve_tcp(fds[3], 1);
		}
	}
	for (int i = 0; i < 5; i++)
		close(fds[i]);
	close(stop[0]);
	server_stop = stop[1];
	server_port = port;
	return server_pid > 0 ? 0 : -1;
}

static void stop_server(void)
{
	int status;
	close(server_stop);
	waitpid(server_pid, &status, 0);
}

/* ---- the checks ---- */

static int lowest_free(void)
{
	int fd = open("/dev/null", O_RDONLY);
	close(fd);
	return fd;
}

static long now_ms(void)
{
	struct timespec t;
	clock_gettime(CLOCK_MONOTONIC, &t);
	return t.tv_sec * 1000L + t.tv_nsec / 1000000;
}

/* The addresses of a list as text, one after another, split by spaces. */
static void addresses(const struct addrinfo *list, char *out, size_t room)
{
	out[0] = 0;
	for (; list; list = list->ai_next) {
		char text[64];
		if (list->ai_family == AF_INET)
			inet_ntop(AF_INET, &((struct sockaddr_in *)list->ai_addr)->sin_addr, text, sizeof text);
		else
			inet_ntop(AF_INET6, &((struct sockaddr_in6 *)list->ai_addr)->sin6_addr, text, sizeof text);
		if (strlen(out) + strlen(text) + 2 < room) {
			if (out[0])
				strcat(out, " ");
			strcat(out, text);
		}
	}
}

struct lookup_case {
	const char *name;
	int family, flags, status;
	const char *want; /* the addresses, or the canonical name with AI_CANONNAME */
};

static void check_lookups(void)
{
	static const struct lookup_case cases[] = {
		/* numeric */
		{"192.0.2.3", AF_UNSPEC, 0, 0, "192.0.2.3"},
		{"2001:db8::1", AF_UNSPEC, 0, 0, "2001:db8:0:0:0:0:0:1"},
		{"192.0.2.3", AF_INET6, AI_V4MAPPED, 0, "0:0:0:0:0:ffff:c000:203"},
		{"192.0.2.3", AF_INET6, 0, EAI_ADDRFAMILY, 0},
		{"a.test", AF_UNSPEC, AI_NUMERICHOST, EAI_NONAME, 0},
		/* the hosts file, before DNS, any case */
		{"MyHost", AF_UNSPEC, 0, 0, "192.0.2.50 2001:db8:0:0:0:0:0:50"},
		{"alias-of-myhost", AF_INET, AI_CANONNAME, 0, "myhost.example.test"},
		{"a.test", AF_INET, 0, 0, "192.0.2.1"},
		{"a.test", AF_INET6, 0, EAI_NONAME, 0},
		{"both.test", AF_UNSPEC, 0, 0, "192.0.2.2 2001:db8:0:0:0:0:0:2"},
		{"both.test", AF_INET6, 0, 0, "2001:db8:0:0:0:0:0:2"},
		{"a.test", AF_INET6, AI_V4MAPPED, 0, "0:0:0:0:0:ffff:c000:201"},
		{"alias.test", AF_INET, AI_CANONNAME, 0, "a.test"},
		{"alias.test", AF_INET, 0, 0, "192.0.2.1"},
		{"nx.test", AF_UNSPEC, 0, EAI_NONAME, 0},
		{"fail.test", AF_INET, 0, EAI_AGAIN, 0},
		{"short", AF_INET, 0, 0, "192.0.2.5"},          /* through the search list */
		{"a.test.", AF_INET, 0, 0, "192.0.2.1"},        /* absolute */
		{"short.", AF_INET, 0, EAI_NONAME, 0},          /* absolute: no search */
		{"forged.test", AF_INET, 0, 0, "192.0.2.7"},
		{"loop.test", AF_INET, 0, EAI_NONAME, 0},
		{"forward.test", AF_INET, 0, EAI_NONAME, 0},
		{"pastend.test", AF_INET, 0, EAI_NONAME, 0},
		{"cnameloop.test", AF_INET, 0, EAI_NONAME, 0},
		{"badname.test", AF_INET, 0, EAI_NONAME, 0},
		{"bad..name", AF_INET, 0, EAI_NONAME, 0},
		{"", AF_INET, 0, EAI_NONAME, 0},
	};
	struct addrinfo hints, *list;
	char text[1024];
	size_t i;

	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		int status;
		test_case2(cases[i].name, cases[i].want);
		memset(&hints, 0, sizeof hints);
		hints.ai_family = cases[i].family;
		hints.ai_flags = cases[i].flags;
		hints.ai_socktype = SOCK_STREAM;
		list = NULL;
		status = getaddrinfo(cases[i].name, NULL, &hints, &list);
		CHECK_EQ(status, cases[i].status);
		if (status != 0 || cases[i].status != 0)
			continue;
		if (cases[i].flags & AI_CANONNAME) {
			CHECK(list->ai_canonname != NULL);
			if (list->ai_canonname)
				CHECK_STR(list->ai_canonname, cases[i].want);
		} else {
			addresses(list, text, sizeof text);
			CHECK_STR(text, cases[i].want);
		}
		freeaddrinfo(list);
	}
	test_case(0);

	/* AI_ADDRCONFIG where only loopback has addresses: no family counts
	   as configured, so none is left out */
	if (own_namespace) {
		memset(&hints, 0, sizeof hints);
		hints.ai_flags = AI_ADDRCONFIG;
		hints.ai_socktype = SOCK_STREAM;
		CHECK_EQ(getaddrinfo("both.test", NULL, &hints, &list), 0);
		addresses(list, text, sizeof text);
		CHECK_STR(text, "192.0.2.2 2001:db8:0:0:0:0:0:2");
		freeaddrinfo(list);
	}
}

static void check_transport(void)
{
	struct addrinfo hints, *list = NULL;
	char text[1024];
	long start;
	int n = 0;
	struct addrinfo *a;

	memset(&hints, 0, sizeof hints);
	hints.ai_family = AF_INET;
	hints.ai_socktype = SOCK_DGRAM;
	/* cut over UDP: the 40 records come over TCP */
	CHECK_EQ(getaddrinfo("big.test", "53", &hints, &list), 0);
	for (a = list; a; a = a->ai_next)
		n++;
	CHECK_EQ(n, 40);
	addresses(list, text, 25);
	CHECK_STR(text, "192.0.2.100 192.0.2.101");
	freeaddrinfo(list);

	/* the first server silent: its time-out, then the second */
	start = now_ms();
	CHECK_EQ(getaddrinfo("slow.test", NULL, &hints, &list), 0);
	CHECK(now_ms() - start >= 900);
	addresses(list, text, sizeof text);
	CHECK_STR(text, "192.0.2.9");
	freeaddrinfo(list);

	/* longer than 512 bytes from both: passed over, then each time-out */
	start = now_ms();
	CHECK_EQ(getaddrinfo("oversized.test", NULL, &hints, &list), EAI_AGAIN);
	CHECK(now_ms() - start >= 1800);
}

static void check_services(void)
{
	static const struct { const char *service; int socktype, flags, status, port, count; } cases[] = {
		{"80", SOCK_STREAM, 0, 0, 80, 1},
		{"http", SOCK_STREAM, 0, 0, 80, 1},
		{"www", 0, 0, 0, 80, 1},              /* an alias; tcp only */
		{"domain", 0, 0, 0, 53, 2},           /* tcp and udp */
		{"tftp", SOCK_STREAM, 0, EAI_SERVICE, 0, 0},
		{"http", SOCK_STREAM, AI_NUMERICSERV, EAI_NONAME, 0, 0},
		{"no-such", 0, 0, EAI_SERVICE, 0, 0},
		{"65536", 0, 0, EAI_SERVICE, 0, 0},
		{NULL, 0, 0, 0, 0, 3},                /* stream, datagram and raw */
	};
	struct addrinfo hints, *list, *a;
	size_t i;
	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		int n = 0;
		test_case(cases[i].service ? cases[i].service : "(none)");
		memset(&hints, 0, sizeof hints);
		hints.ai_socktype = cases[i].socktype;
		hints.ai_flags = cases[i].flags;
		list = NULL;
		CHECK_EQ(getaddrinfo("192.0.2.3", cases[i].service, &hints, &list), cases[i].status);
		for (a = list; a; a = a->ai_next, n++)
			CHECK_EQ(ntohs(((struct sockaddr_in *)a->ai_addr)->sin_port), cases[i].port);
		CHECK_EQ(n, cases[i].count);
		if (list)
			freeaddrinfo(list);
	}
	test_case(0);

	memset(&hints, 0, sizeof hints);
	CHECK_EQ(getaddrinfo(NULL, NULL, &hints, &list), EAI_NONAME);
	hints.ai_flags = 0x8000;
	CHECK_EQ(getaddrinfo("192.0.2.3", NULL, &hints, &list), EAI_BADFLAGS);
	hints.ai_flags = AI_CANONNAME;
	CHECK_EQ(getaddrinfo(NULL, "80", &hints, &list), EAI_BADFLAGS);
	hints.ai_flags = 0;
	hints.ai_family = AF_UNIX;
	CHECK_EQ(getaddrinfo("192.0.2.3", NULL, &hints, &list), EAI_FAMILY);
	hints.ai_family = AF_UNSPEC;
	hints.ai_socktype = 77;
	CHECK_EQ(getaddrinfo("192.0.2.3", NULL, &hints, &list), EAI_SOCKTYPE);

	/* no node: the wildcard for a server, loopback for a client */
	memset(&hints, 0, sizeof hints);
	hints.ai_socktype = SOCK_STREAM;
	hints.ai_flags = AI_PASSIVE;
	CHECK_EQ(getaddrinfo(NULL, "8080", &hints, &list), 0);
	{
		char text[128];
		addresses(list, text, sizeof text);
		CHECK_STR(text, "0.0.0.0 0:0:0:0:0:0:0:0");
		freeaddrinfo(list);
		hints.ai_flags = 0;
		CHECK_EQ(getaddrinfo(NULL, "8080", &hints, &list), 0);
		addresses(list, text, sizeof text);
		CHECK_STR(text, "127.0.0.1 0:0:0:0:0:0:0:1");
		CHECK_EQ(ntohs(((struct sockaddr_in *)list->ai_addr)->sin_port), 8080);
		freeaddrinfo(list);
	}
	CHECK(strlen(gai_strerror(EAI_NONAME)) > 0 && strlen(gai_strerror(12345)) > 0);
}

static void check_names(void)
{
	struct sockaddr_in v4;
	char host[NI_MAXHOST], serv[NI_MAXSERV];
	memset(&v4, 0, sizeof v4);
	v4.sin_family = AF_INET;
	v4.sin_port = htons(80);
	inet_pton(AF_INET, "192.0.2.1", &v4.sin_addr);
	CHECK_EQ(getnameinfo((struct sockaddr *)&v4, sizeof v4, host, sizeof host, serv, sizeof serv, 0), 0);
	CHECK_STR(host, "host.test");
	CHECK_STR(serv, "http");
	CHECK_EQ(getnameinfo((struct sockaddr *)&v4, sizeof v4, host, 9, 0, 0, 0), EAI_OVERFLOW);
	CHECK_EQ(getnameinfo((struct sockaddr *)&v4, sizeof v4, host, sizeof host, serv, sizeof serv,
			     NI_NUMERICHOST | NI_NUMERICSERV), 0);
	CHECK_STR(host, "192.0.2.1");
	CHECK_STR(serv, "80");
	/* the domain is cut only when it is the local host's own */
	CHECK_EQ(getnameinfo((struct sockaddr *)&v4, sizeof v4, host, sizeof host, 0, 0, NI_NOFQDN), 0);
	CHECK_STR(host, "host.test");
	inet_pton(AF_INET, "192.0.2.50", &v4.sin_addr);
	CHECK_EQ(getnameinfo((struct sockaddr *)&v4, sizeof v4, host, sizeof host, 0, 0, 0), 0);
	CHECK_STR(host, "myhost.example.test");
	inet_pton(AF_INET, "192.0.2.9", &v4.sin_addr);
	CHECK_EQ(getnameinfo((struct sockaddr *)&v4, sizeof v4, host, sizeof host, 0, 0, NI_NAMEREQD), EAI_NONAME);
	CHECK_EQ(getnameinfo((struct sockaddr *)&v4, sizeof v4, host, sizeof host, 0, 0, 0), 0);
	CHECK_STR(host, "192.0.2.9");
	CHECK_EQ(getnameinfo((struct sockaddr *)&v4, sizeof v4 - 1, host, sizeof host, 0, 0, 0), EAI_FAMILY);
	v4.sin_port = htons(53);
	CHECK_EQ(getnameinfo((struct sockaddr *)&v4, sizeof v4, 0, 0, serv, sizeof serv, NI_DGRAM), 0);
	CHECK_STR(serv, "domain");
	{
		struct sockaddr_in6 v6;
		memset(&v6, 0, sizeof v6);
		v6.sin6_family = AF_INET6;
		inet_pton(AF_INET6, "fe80::1", &v6.sin6_addr);
		v6.sin6_scope_id = if_nametoindex("lo");
		CHECK_EQ(getnameinfo((struct sockaddr *)&v6, sizeof v6, host, sizeof host, 0, 0, NI_NUMERICHOST), 0);
		CHECK_STR(host, "fe80:0:0:0:0:0:0:1%lo");
	}
}

static void check_old_calls(void)
{
	struct hostent *h = gethostbyname("alias.test");
	unsigned char a[4] = {192, 0, 2, 1};
	struct servent *s;
	struct protoent *p;

	CHECK(h != NULL);
	if (h) {
		CHECK_STR(h->h_name, "a.test");
		CHECK(h->h_aliases[0] && strcmp(h->h_aliases[0], "alias.test") == 0);
		CHECK(h->h_addrtype == AF_INET && h->h_length == 4);
		CHECK(h->h_addr_list[0] && memcmp(h->h_addr_list[0], a, 4) == 0 && !h->h_addr_list[1]);
	}
	h = gethostbyname("alias-of-myhost");
	CHECK(h && strcmp(h->h_name, "myhost.example.test") == 0 && h->h_aliases[0] && h->h_aliases[1] &&
	      strcmp(h->h_aliases[1], "alias-of-myhost") == 0 && !h->h_aliases[2]);
	h_errno = 0;
	CHECK(gethostbyname("nx.test") == NULL);
	CHECK_EQ(h_errno, HOST_NOT_FOUND);
	CHECK(gethostbyname("fail.test") == NULL);
	CHECK_EQ(h_errno, TRY_AGAIN);
	h = gethostbyname2("both.test", AF_INET6);
	CHECK(h && h->h_length == 16 && h->h_addr_list[0] && !h->h_addr_list[1]);
	h = gethostbyaddr(a, 4, AF_INET);
	CHECK(h && strcmp(h->h_name, "host.test") == 0);
	a[3] = 9;
	CHECK(gethostbyaddr(a, 4, AF_INET) == NULL);
	CHECK_EQ(h_errno, HOST_NOT_FOUND);
	CHECK_STR(hstrerror(HOST_NOT_FOUND), "Unknown host");

	s = getservbyname("http", "tcp");
	CHECK(s && s->s_port == htons(80) && strcmp(s->s_proto, "tcp") == 0 && s->s_aliases[0] &&
	      strcmp(s->s_aliases[0], "www") == 0);
	CHECK(getservbyname("http", "udp") == NULL);
	s = getservbyport(htons(53), "udp");
	CHECK(s && strcmp(s->s_name, "domain") == 0 && strcmp(s->s_proto, "udp") == 0);
	s = getservbyname("domain", NULL);
	CHECK(s && strcmp(s->s_proto, "tcp") == 0);
	p = getprotobyname("icmp");
	CHECK(p && p->p_proto == 1);
	p = getprotobynumber(17);
	CHECK(p && strcmp(p->p_name, "udp") == 0);
}

static void check_res_calls(void)
{
	unsigned char reply[1024], query[512];
	char name[MAXDNAME];
	int n = res_query("a.test", C_IN, T_A, reply, sizeof reply), q;
	CHECK(n > 12);
	if (n > 12) {
		HEADER *h = (HEADER *)reply;
		const unsigned char *p = reply + 12;
		CHECK_EQ(h->ancount, 1);
		CHECK_EQ(h->rcode, NOERROR);
		CHECK(h->qr == 1);
		q = dn_expand(reply, reply + n, p, name, sizeof name);
		CHECK_EQ(q, 8);
		CHECK_STR(name, "a.test");
		p += q + 4;
		CHECK_EQ(dn_skipname(p, reply + n), 2);
		CHECK_EQ(dn_expand(reply, reply + n, p, name, sizeof name), 2);
		CHECK_STR(name, "a.test");
	}
	h_errno = 0;
	CHECK_EQ(res_query("nx.test", C_IN, T_A, reply, sizeof reply), -1);
	CHECK_EQ(h_errno, HOST_NOT_FOUND);
	CHECK_EQ(res_query("a.test", C_IN, T_AAAA, reply, sizeof reply), -1);
	CHECK_EQ(h_errno, NO_DATA);
	n = res_search("short", C_IN, T_A, reply, sizeof reply);
	CHECK(n > 12 && reply[7] == 1);
	q = res_mkquery(QUERY, "a.test", C_IN, T_AAAA, NULL, 0, NULL, query, sizeof query);
	CHECK_EQ(q, 12 + 8 + 4);
	CHECK(query[5] == 1 && query[q - 3] == T_AAAA && query[q - 1] == C_IN);
	CHECK_EQ(res_mkquery(QUERY, "a.test", C_IN, T_A, NULL, 0, NULL, query, 20), -1);
	CHECK_EQ(dn_comp("a.test", query, sizeof query, NULL, NULL), 8);
	CHECK_MEM(query, "\001a\004test", 8);
}

/* dn_expand over hostile names at the end of a guarded page: each fails
 * without a read past the packet. */
static void check_hostile_names(void)
{
	static const struct { const char *what; unsigned char bytes[16]; int length, at; } cases[] = {
		{"label past the end", {3, 'a', 'b'}, 3, 0},
		{"no terminator", {1, 'a', 1, 'b'}, 4, 0},
		{"pointer to itself", {1, 'a', 0xc0, 2}, 4, 2},
		{"pointer loop", {0xc0, 2, 0xc0, 0}, 4, 2},
		{"pointer forward", {0xc0, 2, 1, 'a', 0}, 5, 0},
		{"pointer cut", {1, 'a', 0xc0}, 3, 0},
		{"pointer past the end", {1, 'a', 0xc0, 0x40}, 4, 2},
		{"reserved label type", {0x40, 'a', 0}, 3, 0},
	};
	char name[MAXDNAME];
	size_t i;
	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		unsigned char *p = (unsigned char *)guard_bytes(cases[i].bytes, cases[i].length);
		test_case(cases[i].what);
		CHECK(p != NULL);
		if (p)
			CHECK_EQ(dn_expand(p, p + cases[i].length, p + cases[i].at, name, sizeof name), -1);
	}
	test_case(0);
	{
		/* 128 labels of one byte: past the 255 bytes a name may have */
		unsigned char *p = (unsigned char *)guard_tail(257);
		for (i = 0; i < 256; i += 2)
			p[i] = 1, p[i + 1] = 'a';
		p[256] = 0;
		CHECK_EQ(dn_expand(p, p + 257, p, name, sizeof name), -1);
		/* the same, 127 labels: 255 bytes, but no room in a 20-byte buffer */
		CHECK_EQ(dn_expand(p + 2, p + 257, p + 2, name, 20), -1);
		CHECK_EQ(dn_expand(p + 2, p + 257, p + 2, name, sizeof name), 255);
		CHECK_EQ(strlen(name), 253);
	}
}

static int loopback_up(void)
{
	struct ifreq r;
	int s = socket(AF_INET, SOCK_DGRAM, 0), status;
	memset(&r, 0, sizeof r);
	strcpy(r.ifr_name, "lo");
	status = ioctl(s, SIOCGIFFLAGS, &r);
	r.ifr_flags |= IFF_UP;
	if (status == 0)
		status = ioctl(s, SIOCSIFFLAGS, &r);
	close(s);
	return status;
}

static void all(void)
{
	int fd;
	/* A namespace of the test's own, with its loopback brought up; or the
	   test kernel's own loopback, up as its init leaves it or brought up
	   here; elsewhere the machine's, as it is. */
	if (unshare(CLONE_NEWNET) == 0) {
		own_namespace = 1;
		CHECK_EQ(loopback_up(), 0);
	} else if (in_system_vm()) {
		loopback_up();
	}
	if (start_server() != 0) {
		h_put("skipped: no DNS server of the test's own on 127.0.0.1 and 127.0.0.2\n");
		_exit(77);
	}
	strcpy(folder, test_dir());
	put_text("resolv.conf", "# the test's servers\n"
		 "nameserver 127.0.0.2\n"
		 "nameserver 127.0.0.1\n"
		 "domain ignored.test\n"
		 "search example.test\n"
		 "options ndots:1 timeout:1 attempts:1\n");
	put_text("hosts", "127.0.0.1 localhost\n"
		 "# comment\n"
		 "192.0.2.50 myhost.example.test myhost alias-of-myhost\n"
		 "2001:db8::50 myhost\n"
		 "not-an-address broken\n");
	put_text("services", "http 80/tcp www # the web\n"
		 "domain 53/tcp\n"
		 "domain 53/udp\n"
		 "tftp 69/udp\n");
	system_files_folder = folder;
	resolver_port = (unsigned short)server_port;

	fd = lowest_free();
	check_lookups();
	check_transport();
	check_services();
	check_names();
	check_old_calls();
	check_res_calls();
	check_hostile_names();
	CHECK_EQ(lowest_free(), fd);

	stop_server();
	remove_file("resolv.conf");
	remove_file("hosts");
	remove_file("services");
	test_end();
}

int main(void)
{
	int status = run_child(all);
	if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
		return test_skip("no DNS server of the test's own could listen on the loopback addresses");
	CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 0);
	return test_end();
}
