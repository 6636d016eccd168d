/* The socket functions on real sockets: TCP over loopback, a Unix datagram
 * socket and a socket pair.  Each builds its word array for socketcall;
 * qemu's trace decodes those words, so it shows every argument arriving. */
#include "harness.h"
#include <errno.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>

/* Holds the text call_text built last. The next call overwrites it, so each pattern is used up
   before another is made; name, arguments, parenthesis and terminator must fit in 256 bytes
   together. */
static char line[256];

/* "name(a,b,...)" as qemu prints a decoded socket call's start. */
static const char *call_text(const char *name, const char *args)
{
	size_t n = h_len(name), m = h_len(args);
	h_copy(line, name, n);
	line[n] = '(';
	h_copy(line + n + 1, args, m);
	line[n + 1 + m] = 0;
	return line;
}

/* Rotates through four buffers, so a result stays valid for the next three calls and the fifth
   call reuses the first buffer. Both strings and the terminator must fit in 200 bytes; copying m +
   1 bytes brings b's terminator along. */
static const char *join(const char *a, const char *b)
{
	static char buf[4][200];
	static int next;
	char *r = buf[next++ & 3];
	size_t n = h_len(a), m = h_len(b);
	h_copy(r, a, n);
	h_copy(r + n, b, m + 1);
	return r;
}

/* A descriptor in decimal. */
static const char *num(int fd)
{
	static char buf[8][16];
	static int next;
	char *b = buf[next++ & 7];
	*h_put_decimal(b, (unsigned long)fd) = 0;
	return b;
}

/* One process plays both ends, in an order where no call waits for a later one: each read comes
   after the write or shutdown that satisfies it. */
static void tcp_loopback(void)
{
	struct sockaddr_in addr, peer;
	socklen_t len = sizeof addr;
	int server, client, conn, one = 1, type = 0;
	char buf[16];
	struct iovec iov[2];
	struct msghdr msg;

	trace_mark("tcp");
	server = socket(AF_INET, SOCK_STREAM, 0);
	CHECK(server >= 0);
	CHECK_EQ(setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one), 0);
	addr.sin_family = AF_INET;
	/* Port 0 lets the kernel pick a free port. getsockname then writes the chosen one over addr,
	   which connect uses below, while the trace of bind still shows htons(0). */
	addr.sin_port = 0;
	addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	CHECK_EQ(bind(server, (struct sockaddr *)&addr, sizeof addr), 0);
	CHECK_EQ(getsockname(server, (struct sockaddr *)&addr, &len), 0);
	CHECK_EQ(len, sizeof addr);
	CHECK(addr.sin_port != 0);
	CHECK_EQ(listen(server, 5), 0);

	client = socket(AF_INET, SOCK_STREAM, 0);
	/* This completes before accept is called, because the listening socket's backlog takes the
	   connection. */
	CHECK_EQ(connect(client, (struct sockaddr *)&addr, sizeof addr), 0);
	len = sizeof peer;
	conn = accept(server, (struct sockaddr *)&peer, &len);
	CHECK(conn >= 0);
	CHECK_EQ(peer.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
	/* The length goes in as the room available and comes back as the size used, so it is set again
	   before each such call. */
	len = sizeof peer;
	CHECK_EQ(getpeername(client, (struct sockaddr *)&peer, &len), 0);
	/* Both ports are in network byte order, so they compare without conversion. */
	CHECK_EQ(peer.sin_port, addr.sin_port);

	len = sizeof type;
	CHECK_EQ(getsockopt(client, SOL_SOCKET, SO_TYPE, &type, &len), 0);
	CHECK_EQ(type, SOCK_STREAM);

	CHECK_EQ(write(client, "ping", 4), 4);
	CHECK_EQ(read(conn, buf, sizeof buf), 4);
	CHECK_MEM(buf, "ping", 4);

	iov[0].iov_base = "ab";
	iov[0].iov_len = 2;
	iov[1].iov_base = "cde";
	iov[1].iov_len = 3;
	msg.msg_name = 0;
	msg.msg_namelen = 0;
	msg.msg_iov = iov;
	msg.msg_iovlen = 2;
	msg.msg_control = 0;
	msg.msg_controllen = 0;
	msg.msg_flags = 0;
	CHECK_EQ(sendmsg(conn, &msg, 0), 5);
	/* The same header now serves the receive: one 16-byte buffer takes the two pieces sent, 2 + 3
	   = 5 bytes. */
	iov[0].iov_base = buf;
	iov[0].iov_len = sizeof buf;
	msg.msg_iovlen = 1;
	/* The flags come to 0, so the call returns with the 5 bytes there; waiting for all 16 would
	   block. */
	CHECK_EQ(recvmsg(client, &msg, MSG_WAITALL & 0), 5);
	CHECK_MEM(buf, "abcde", 5);

	/* Ending the client's sending side makes the server's next read return 0, end of file. */
	CHECK_EQ(shutdown(client, SHUT_WR), 0);
	CHECK_EQ(read(conn, buf, sizeof buf), 0);
	trace_mark("tcp-end");
	close(conn);
	close(client);
	close(server);

	if (trace_available()) {
		const char *t = trace_between("tcp", "tcp-end");
		/* Two calls, for server and client; conn comes from accept. */
		CHECK_TRACE(t, "SOCKET(PF_INET,SOCK_STREAM,IPPROTO_IP) = ", 2);
		CHECK_TRACE(t, call_text("SETSOCKOPT", join(num(server), ",SOL_SOCKET,SO_REUSEADDR,[1],4)")), 1);
		CHECK_TRACE(t, call_text("BIND", join(num(server), ",{sin_family=AF_INET,sin_port=htons(0),"
							     "sin_addr=inet_addr(\"127.0.0.1\")}, 16,)")), 1);
		/* Only the descriptor is matched, since the pointers after it vary. */
		CHECK_TRACE(t, call_text("GETSOCKNAME", join(num(server), ",")), 1);
		CHECK_TRACE(t, call_text("LISTEN", join(num(server), ",5) = 0")), 1);
		CHECK_TRACE(t, call_text("CONNECT", join(num(client), ",{sin_family=AF_INET,")), 1);
		CHECK_TRACE(t, call_text("ACCEPT", join(num(server), ",")), 1);
		CHECK_TRACE(t, call_text("GETPEERNAME", join(num(client), ",")), 1);
		CHECK_TRACE(t, call_text("GETSOCKOPT", join(num(client), ",SOL_SOCKET,SO_TYPE,")), 1);
		CHECK_TRACE(t, call_text("SENDMSG", join(num(conn), ",")), 1);
		CHECK_TRACE(t, call_text("RECVMSG", join(num(client), ",")), 1);
		CHECK_TRACE(t, call_text("shutdown", join(num(client), ",SHUT_WR) = 0")), 1);
	}
}

static void unix_sockets(void)
{
	struct sockaddr_un a, b, from;
	socklen_t len = sizeof from;
	int s, c, pair[2];
	char buf[16];

	trace_mark("unix");
	CHECK_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
	CHECK_EQ(write(pair[0], "xy", 2), 2);
	CHECK_EQ(read(pair[1], buf, sizeof buf), 2);
	CHECK_MEM(buf, "xy", 2);

	/* A datagram socket at an abstract address: nothing on disk. */
	a.sun_family = AF_UNIX;
	/* A leading zero byte makes the name abstract, so the length marks its end: 2 for the family,
	   1 for the zero and 11 for the text give 14. */
	a.sun_path[0] = 0;
	h_copy(a.sun_path + 1, "tinyrt-test", 11);
	s = socket(AF_UNIX, SOCK_DGRAM, 0);
	c = socket(AF_UNIX, SOCK_DGRAM, 0);
	CHECK_EQ(bind(s, (struct sockaddr *)&a, (socklen_t)(sizeof a.sun_family + 12)), 0);
	h_copy((char *)&b, (const char *)&a, sizeof a);
	/* One changed letter gives the sender its own name, which recvfrom must report as the source. */
	b.sun_path[1] = 'T';
	CHECK_EQ(bind(c, (struct sockaddr *)&b, (socklen_t)(sizeof b.sun_family + 12)), 0);
	CHECK_EQ(sendto(c, "hello", 5, 0, (struct sockaddr *)&a, (socklen_t)(sizeof a.sun_family + 12)), 5);
	CHECK_EQ(recvfrom(s, buf, sizeof buf, 0, (struct sockaddr *)&from, &len), 5);
	CHECK_MEM(buf, "hello", 5);
	CHECK_EQ(from.sun_family, AF_UNIX);
	CHECK_EQ(len, sizeof from.sun_family + 12);
	CHECK_MEM(from.sun_path, b.sun_path, 12);
	trace_mark("unix-end");

	/* Failures come back through errno like any other call. */
	errno = 0;
	CHECK_FAILS(listen(-1, 1), EBADF);
	CHECK_FAILS(socket(12345, SOCK_STREAM, 0), EAFNOSUPPORT);

	if (trace_available()) {
		const char *t = trace_between("unix", "unix-end");
		CHECK_TRACE(t, "SOCKETPAIR(PF_UNIX,SOCK_STREAM,IPPROTO_IP,", 1);
		CHECK_TRACE(t, "SOCKET(PF_UNIX,SOCK_DGRAM,IPPROTO_IP) = ", 2);
		/* all six words: descriptor, buffer, length, flags, address, its length */
		CHECK_TRACE(t, call_text("SENDTO", join(num(c), ",\"hello\",5,0,{sun_family=AF_UNIX,sun_path=\"\"}, 14,) = 5")), 1);
		CHECK_TRACE(t, call_text("RECVFROM", join(num(s), ",")), 1);
		CHECK_TRACE(t, call_text("BIND", join(num(c), ",{sun_family=AF_UNIX,")), 1);
	}
	close(s);
	close(c);
	close(pair[0]);
	close(pair[1]);
}

int main(void)
{
	tcp_loopback();
	unix_sockets();
	return test_end();
}
