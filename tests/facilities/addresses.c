/* Network addresses: every conversion over a table of texts and
 * addresses, ENOSPC and EAFNOSUPPORT, and bindresvport's order of ports
 * (768 + process id mod 256 first, wrapping from 1023 to 768, 256 tries
 * at most), seen in the system-call trace on a descriptor where every
 * bind fails.  Binding real ports is the system test's
 * (tests/system/bindresvport.c). */
#include <arpa/inet.h>
#include <errno.h>
#include <string.h>
#include "harness.h"

extern char ntoa_buffer[16];
extern unsigned short resvport_next;

static struct in_addr v4(unsigned a, unsigned b, unsigned c, unsigned d)
{
	struct in_addr x;
	unsigned char *p = (unsigned char *)&x.s_addr;
	p[0] = (unsigned char)a, p[1] = (unsigned char)b, p[2] = (unsigned char)c, p[3] = (unsigned char)d;
	return x;
}

/* aton: what inet_aton and inet_addr make of the text; pton: inet_pton's
 * answer.  inet_pton takes four decimal parts of 0 to 255 and nothing
 * else; inet_aton takes trailing text after white space, and a leading 0
 * as decimal.  Neither takes a sign, a blank before a part, or a part
 * that only wraps into range. */
struct v4_text {
	const char *text;
	int aton, pton;
	unsigned char bytes[4];
};

static const struct v4_text v4_texts[] = {
	{"192.168.1.2", 1, 1, {192, 168, 1, 2}},
	{"10.0.0.1", 1, 1, {10, 0, 0, 1}},
	{"0.0.0.0", 1, 1, {0, 0, 0, 0}},
	{"255.255.255.255", 1, 1, {255, 255, 255, 255}},
	{"192.168.1.2 and more", 1, 0, {192, 168, 1, 2}},
	{"10.0.0.1 evil.example", 1, 0, {10, 0, 0, 1}},
	{"1.2.3.4\t", 1, 0, {1, 2, 3, 4}},
	{"1.2.3.4\n", 1, 0, {1, 2, 3, 4}},
	{"010.1.1.1", 1, 0, {10, 1, 1, 1}},     /* decimal, never octal */
	{"1.2.3.00", 1, 0, {1, 2, 3, 0}},
	{"0000000001.2.3.4", 1, 0, {1, 2, 3, 4}},
	{"192.168.1.2.7", 0, 0, {0}},
	{"1.2.3.4.5", 0, 0, {0}},
	{"1.2.3.4.", 0, 0, {0}},
	{"1.2.3.4:80", 0, 0, {0}},
	{"1.2.3.4/24", 0, 0, {0}},
	{"1.2.3.4x", 0, 0, {0}},
	{" 1.2.3.4", 0, 0, {0}},
	{"1. 2.3.4", 0, 0, {0}},
	{"1.2.3. 4", 0, 0, {0}},
	{"127.1", 0, 0, {0}},
	{"1.2.3", 0, 0, {0}},
	{"1.2.3.", 0, 0, {0}},
	{"", 0, 0, {0}},
	{"a.b.c.d", 0, 0, {0}},
	{"0x7f.0.0.1", 0, 0, {0}},
	{"1..2.3", 0, 0, {0}},
	{".1.2.3", 0, 0, {0}},
	{"1.2.3.256", 0, 0, {0}},               /* no part is cut to its low byte */
	{"256.1.1.1", 0, 0, {0}},
	{"1.2.999.4", 0, 0, {0}},
	{"192.168.1.4294967297", 0, 0, {0}},    /* nor wraps to 1 */
	{"192.168.1.4294967296", 0, 0, {0}},
	{"1.2.3.99999999999999999999", 0, 0, {0}},
	{"-1.2.3.4", 0, 0, {0}},
	{"1.2.3.-0", 0, 0, {0}},
	{"1.2.3.-4294967295", 0, 0, {0}},
	{"+1.2.3.4", 0, 0, {0}},
	{"1.+2.3.4", 0, 0, {0}},
};

struct v6_text {
	const char *text;
	int valid;
	unsigned short groups[8];
};

static const struct v6_text v6_texts[] = {
	{"::1", 1, {0, 0, 0, 0, 0, 0, 0, 1}},
	{"1::", 1, {1, 0, 0, 0, 0, 0, 0, 0}},
	{"1:2::3", 1, {1, 2, 0, 0, 0, 0, 0, 3}},
	{"::", 1, {0}},
	{"1:2:3:4:5:6:7:8", 1, {1, 2, 3, 4, 5, 6, 7, 8}},
	{"fe80::abcd:EF01", 1, {0xfe80, 0, 0, 0, 0, 0, 0xabcd, 0xef01}},
	{"1::2:3:4:5:6:7", 1, {1, 0, 2, 3, 4, 5, 6, 7}},
	{"1:2:3:4:5:6::7", 1, {1, 2, 3, 4, 5, 6, 0, 7}},
	{"1:2:3:4:5:6:7::", 1, {1, 2, 3, 4, 5, 6, 7, 0}}, /* "::" for one group */
	{"::2:3:4:5:6:7:8", 1, {0, 2, 3, 4, 5, 6, 7, 8}},
	{"0001:00a::ffFF", 1, {1, 0xa, 0, 0, 0, 0, 0, 0xffff}},
	{"12345::", 0, {0}},                  /* a group is at most four digits */
	{"1:2:3:4::5:6:7:8", 0, {0}},          /* "::" stands for at least one */
	{"1:2:3:4:5:6:7:8::", 0, {0}},
	{"::1::", 0, {0}},
	{"1::2::3", 0, {0}},
	{":::", 0, {0}},
	{"::ffff:1.2.3.4", 0, {0}},
	{"", 0, {0}},
	{"1:2:3:4:5:6:7", 0, {0}},
	{"1:2:3:4:5:6:7:8:9", 0, {0}},
	{"g::", 0, {0}},
	{" ::1", 0, {0}},
	{":1::", 0, {0}},                      /* a colon at an end is half of "::" */
	{"::1:", 0, {0}},
	{":1:2:3:4:5:6:7", 0, {0}},
	{"1:2:3:4:5:6:7:", 0, {0}},
	{":", 0, {0}},
};

static void conversions(void)
{
	static const unsigned char loopback[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
	static const unsigned char mixed[16] = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0,
						0x00, 0x0a, 0xff, 0xff, 0, 0, 0xab, 0xcd};
	unsigned char out[16], ones[16];
	char text[64];
	struct in_addr a;
	size_t i;

	/* inet_ntoa: one static buffer */
	CHECK(inet_ntoa(v4(10, 0, 0, 1)) == ntoa_buffer);
	CHECK_STR(ntoa_buffer, "10.0.0.1");
	CHECK_STR(inet_ntoa(v4(255, 255, 255, 255)), "255.255.255.255");
	CHECK_STR(ntoa_buffer, "255.255.255.255");
	CHECK_STR(inet_ntoa(v4(0, 0, 0, 0)), "0.0.0.0");

	for (i = 0; i < sizeof v4_texts / sizeof v4_texts[0]; i++) {
		const struct v4_text *t = &v4_texts[i];
		in_addr_t want = INADDR_NONE;
		test_case(t->text);
		memset(&a, 0xee, sizeof a);
		CHECK_EQ(inet_aton(t->text, &a), t->aton);
		if (t->aton) {
			memcpy(&want, t->bytes, 4);
			CHECK_MEM(&a.s_addr, t->bytes, 4);
		} else {
			CHECK_MEM(&a.s_addr, "\xee\xee\xee\xee", 4); /* untouched */
		}
		CHECK_EQ(inet_addr(t->text), want);
		memset(out, 0xee, sizeof out);
		CHECK_EQ(inet_pton(AF_INET, t->text, out), t->pton);
		CHECK_MEM(out, t->pton ? t->bytes : (const unsigned char *)"\xee\xee\xee\xee", 4);
		if (t->pton) {
			/* and back */
			char want_text[16];
			const unsigned char *b = t->bytes;
			char *p = want_text;
			int k;
			for (k = 0; k < 4; k++) {
				p = h_put_decimal(p, b[k]);
				*p++ = k < 3 ? '.' : 0;
			}
			CHECK(inet_ntop(AF_INET, t->bytes, text, sizeof text) == text);
			CHECK_STR(text, want_text);
		}
	}
	test_case(0);

	for (i = 0; i < sizeof v6_texts / sizeof v6_texts[0]; i++) {
		const struct v6_text *t = &v6_texts[i];
		test_case(t->text);
		memset(out, 0xee, sizeof out);
		CHECK_EQ(inet_pton(AF_INET6, t->text, out), t->valid);
		if (t->valid) {
			unsigned char want[16];
			int k;
			for (k = 0; k < 8; k++) {
				want[2 * k] = (unsigned char)(t->groups[k] >> 8);
				want[2 * k + 1] = (unsigned char)t->groups[k];
			}
			CHECK_MEM(out, want, 16);
		} else {
			memset(ones, 0xee, sizeof ones);
			CHECK_MEM(out, ones, 16);
		}
	}
	test_case(0);

	/* inet_ntop: the cut, the families */
	CHECK(inet_ntop(AF_INET, "\xff\xff\xff\xff", text, 16) == text);
	CHECK_STR(text, "255.255.255.255");
	errno = 0;
	CHECK(inet_ntop(AF_INET, "\xff\xff\xff\xff", text, 15) == NULL);
	CHECK_ERRNO(ENOSPC);
	CHECK_STR(text, "255.255.255.25"); /* the cut text */
	errno = 0;
	CHECK(inet_ntop(AF_INET, "\x01\x02\x03\x04", text, 0) == NULL);
	CHECK_ERRNO(ENOSPC);
	CHECK(inet_ntop(AF_INET6, loopback, text, sizeof text) == text);
	CHECK_STR(text, "0:0:0:0:0:0:0:1");
	CHECK(inet_ntop(AF_INET6, mixed, text, sizeof text) == text);
	CHECK_STR(text, "2001:db8:0:0:a:ffff:0:abcd");
	errno = 0;
	CHECK(inet_ntop(AF_INET6, loopback, text, 15) == NULL);
	CHECK_ERRNO(ENOSPC);
	CHECK(inet_ntop(AF_INET6, loopback, text, 16) == text);
	errno = 0;
	CHECK(inet_ntop(3, loopback, text, sizeof text) == NULL);
	CHECK_ERRNO(EAFNOSUPPORT);
	errno = 0;
	CHECK(inet_ntop(AF_UNIX, loopback, text, sizeof text) == NULL);
	CHECK_ERRNO(EAFNOSUPPORT);
	errno = 0;
	CHECK_FAILS(inet_pton(3, "1.2.3.4", out), EAFNOSUPPORT);
	/* invalid text sets no errno */
	errno = 0;
	CHECK_EQ(inet_pton(AF_INET6, "1::2::3", out), 0);
	CHECK_EQ(inet_pton(AF_INET, "1.2.3", out), 0);
	CHECK_ERRNO(0);
}

/* The port of each bind call between two markers, in order. */
static int bound_ports(const char *from, const char *to, int *ports, int max)
{
	const char *t = trace_between(from, to);
	int n = 0;
	while ((t = h_find(t, "sin_port=htons(")) && n < max) {
		int port = 0;
		t += 15;
		while (*t >= '0' && *t <= '9')
			port = port * 10 + (*t++ - '0');
		ports[n++] = port;
	}
	return n;
}

static void reserved_ports(void)
{
	int ports[300], n, i, first = 768 + getpid() % 256;
	struct sockaddr_in sin;

	CHECK_EQ(resvport_next, 0);
	/* every bind fails on a descriptor that is not open: 256 tries */
	trace_mark("all");
	errno = 0;
	CHECK_FAILS(bindresvport(-1, NULL), EBADF);
	trace_mark("all-end");
	CHECK_EQ(resvport_next, first); /* round the whole range, back to the start */
	if (trace_available()) {
		n = bound_ports("all", "all-end", ports, 300);
		CHECK_EQ(n, 256);
		CHECK_EQ(ports[0], first);
		for (i = 1; i < n; i++)
			CHECK_EQ(ports[i], ports[i - 1] == 1023 ? 768 : ports[i - 1] + 1);
	}

	/* the caller's address: its port is overwritten; the cell goes on */
	memset(&sin, 0, sizeof sin);
	sin.sin_family = AF_INET;
	sin.sin_addr = v4(127, 0, 0, 1);
	resvport_next = 1022;
	trace_mark("wrap");
	CHECK_EQ(bindresvport(-1, &sin), -1);
	trace_mark("wrap-end");
	CHECK_EQ(resvport_next, 1022);
	CHECK_EQ(ntohs(sin.sin_port), 1021);
	if (trace_available()) {
		n = bound_ports("wrap", "wrap-end", ports, 300);
		CHECK_EQ(n, 256);
		CHECK_EQ(ports[0], 1022);
		CHECK_EQ(ports[1], 1023);
		CHECK_EQ(ports[2], 768);
		CHECK_EQ(ports[255], 1021);
		CHECK_TRACE(trace_between("wrap", "wrap-end"), "inet_addr(\"127.0.0.1\")", 256);
	}

	/* a family other than AF_INET: refused before any bind */
	sin.sin_family = AF_INET6;
	sin.sin_port = 7;
	trace_mark("family");
	errno = 0;
	CHECK_FAILS(bindresvport(-1, &sin), EPFNOSUPPORT);
	trace_mark("family-end");
	CHECK_EQ(sin.sin_port, 7);
	CHECK_TRACE(trace_between("family", "family-end"), "BIND(", 0);
}

int main(void)
{
	conversions();
	reserved_ports();
	return test_end();
}
