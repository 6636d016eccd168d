/* Interfaces: names and indexes through the ioctls and the routing
 * socket, and getifaddrs's addresses, masks, broadcast addresses and
 * flags, in a network namespace of the test's own where it can make one
 * (loopback brought up there; in the system VM a dummy interface too),
 * else over the machine's loopback.  No descriptor is left open. */
#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netpacket/packet.h>
#include <sched.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include "harness.h"

/* A new descriptor takes the lowest free number, so equal results before and after a call show
   that it left none open below that number. If 3 was free and the call kept it, the second answer
   would be 4. */
static int lowest_free(void)
{
	int fd = open("/dev/null", O_RDONLY);
	close(fd);
	return fd;
}

/* Adds flags to those the interface has: they are read first, because SIOCSIFFLAGS replaces the
   whole set. Returns 0, or -1 if either ioctl fails. The name must fit ifr_name with its null. */
static int set_flags(const char *name, short flags)
{
	struct ifreq r;
	int fd = socket(AF_INET, SOCK_DGRAM, 0), status;
	memset(&r, 0, sizeof r);
	strcpy(r.ifr_name, name);
	status = ioctl(fd, SIOCGIFFLAGS, &r);
	r.ifr_flags |= flags;
	if (status == 0)
		status = ioctl(fd, SIOCSIFFLAGS, &r);
	close(fd);
	return status;
}

/* One helper serves address, mask and broadcast address, since struct ifreq keeps all three in the
   same union; the request number decides which is set. Returns the ioctl's result. */
static int set_v4(const char *name, unsigned long request, const char *text)
{
	struct ifreq r;
	struct sockaddr_in *a = (struct sockaddr_in *)&r.ifr_addr;
	int fd = socket(AF_INET, SOCK_DGRAM, 0), status;
	memset(&r, 0, sizeof r);
	strcpy(r.ifr_name, name);
	a->sin_family = AF_INET;
	inet_pton(AF_INET, text, &a->sin_addr);
	status = ioctl(fd, request, &r);
	close(fd);
	return status;
}

/* A dummy interface through the routing socket; 0 or -1. */
static int make_dummy(const char *name)
{
	/* The netlink header (16 bytes) and the link header (16 bytes) run together without padding,
	   so the attributes start at offset 32. */
	struct {
		unsigned len;
		unsigned short type, flags;
		unsigned seq, pid;
		unsigned char family, pad;
		unsigned short dev_type;
		int index;
		unsigned dev_flags, change;
		unsigned char attributes[64];
	} m;
	unsigned char reply[256], *a = m.attributes;
	size_t n = strlen(name) + 1;
	int fd = socket(AF_NETLINK, SOCK_RAW, 0), ok;
	long got;

	memset(&m, 0, sizeof m);
	/* IFLA_IFNAME, then IFLA_LINKINFO holding IFLA_INFO_KIND "dummy" */
	a[0] = 0, a[1] = 4 + n, a[2] = 0, a[3] = 3;
	memcpy(a + 4, name, n);
	/* Attributes start on multiples of 4, while the length field leaves out the padding: for
	   "dummy0", n is 7, the length 11 and the step 12. */
	a += (4 + n + 3) & ~3u;
	/* The outer length, 14, covers its own 4-byte header and the whole inner attribute: 4 more and
	   "dummy" with its null. The step after it is 14 rounded up to 16. */
	a[0] = 0, a[1] = 4 + 4 + 6, a[2] = 0, a[3] = 18;
	a[4] = 0, a[5] = 4 + 6, a[6] = 0, a[7] = 1;
	memcpy(a + 8, "dummy", 6);
	a += 16;
	/* Counts the bytes used, not the size of the struct: for "dummy0" 32 + 12 + 16 = 60. */
	m.len = (unsigned)(a - (unsigned char *)&m);
	m.type = 16;                       /* RTM_NEWLINK */
	m.flags = 1 | 4 | 0x200 | 0x400;   /* request, ack, exclusive, create */
	m.seq = 7;
	ok = send(fd, &m, m.len, 0) == (long)m.len;
	/* Waits for an answer only if the request went out whole. The error code follows the 16-byte
	   header, hence the minimum of 20 bytes below. */
	got = ok ? recv(fd, reply, sizeof reply, 0) : -1;
	close(fd);
	/* an error message whose code is 0 is the acknowledgement */
	return got >= 20 && reply[4] == 0 && reply[5] == 2 && memcmp(reply + 16, "\0\0\0\0", 4) == 0 ? 0 : -1;
}

/* The first entry with this name and family and, unless address is null, this address in
   inet_ntop's spelling. With an address, the family must be AF_INET or AF_INET6. The result points
   into the list, so it must not be used after freeifaddrs. */
static const struct ifaddrs *find(const struct ifaddrs *list, const char *name, int family, const char *address)
{
	char text[64];
	for (; list; list = list->ifa_next) {
		const struct sockaddr *a = list->ifa_addr;
		/* An entry may have no address at all, so the null test comes before the family is read. */
		if (!a || a->sa_family != family || strcmp(list->ifa_name, name) != 0)
			continue;
		if (!address)
			return list;
		if (family == AF_INET)
			inet_ntop(AF_INET, &((const struct sockaddr_in *)a)->sin_addr, text, sizeof text);
		else
			inet_ntop(AF_INET6, &((const struct sockaddr_in6 *)a)->sin6_addr, text, sizeof text);
		if (strcmp(text, address) == 0)
			return list;
	}
	return NULL;
}

static void check_v4(const struct sockaddr *a, const char *want)
{
	/* Stays empty when the address is missing or of another family, so the comparison below fails
	   without following a bad pointer. */
	char text[16] = "";
	CHECK(a != NULL && a->sa_family == AF_INET);
	if (a && a->sa_family == AF_INET)
		inet_ntop(AF_INET, &((const struct sockaddr_in *)a)->sin_addr, text, sizeof text);
	CHECK_STR(text, want);
}

/* Takes each listed interface from name to index and back, then tries names and an index that
   should not exist. */
static void check_names(void)
{
	struct if_nameindex *list = if_nameindex(), *r;
	char name[IF_NAMESIZE];
	unsigned lo = 0;

	CHECK(list != NULL);
	for (r = list; r && r->if_name; r++) {
		test_case(r->if_name);
		CHECK(r->if_index > 0);
		CHECK_EQ(if_nametoindex(r->if_name), r->if_index);
		CHECK(if_indextoname(r->if_index, name) == name);
		CHECK_STR(name, r->if_name);
		if (strcmp(r->if_name, "lo") == 0)
			lo = r->if_index;
	}
	test_case(0);
	/* The loop stops at the closing entry, which has index 0 and a null name. */
	CHECK(r && r->if_index == 0 && r->if_name == NULL);
	if_freenameindex(list);
	CHECK(lo > 0);

	errno = 0;
	CHECK_EQ(if_nametoindex("no-such-if"), 0);
	CHECK_ERRNO(ENODEV);
	errno = 0;
	CHECK_EQ(if_nametoindex("a-name-too-long-for-any"), 0);
	CHECK_ERRNO(ENODEV);
	errno = 0;
	CHECK(if_indextoname(0x7fffffff, name) == NULL);
	CHECK_ERRNO(ENXIO);
}

/* Checks loopback, and dummy0 as well when the caller has set it up. */
static void check_addresses(int dummy)
{
	struct ifaddrs *list = NULL;
	const struct ifaddrs *a;
	/* Taken before getifaddrs and compared at the end, after the list is freed. */
	int fd = lowest_free();

	CHECK_EQ(getifaddrs(&list), 0);
	a = find(list, "lo", AF_PACKET, NULL);
	CHECK(a != NULL);
	if (a) {
		const struct sockaddr_ll *l = (const struct sockaddr_ll *)a->ifa_addr;
		CHECK((a->ifa_flags & (IFF_UP | IFF_LOOPBACK)) == (IFF_UP | IFF_LOOPBACK));
		CHECK_EQ(l->sll_ifindex, (int)if_nametoindex("lo"));
		CHECK_EQ(l->sll_halen, 6); /* all zero */
	}
	a = find(list, "lo", AF_INET, "127.0.0.1");
	CHECK(a != NULL);
	if (a) {
		CHECK((a->ifa_flags & (IFF_UP | IFF_LOOPBACK)) == (IFF_UP | IFF_LOOPBACK));
		check_v4(a->ifa_netmask, "255.0.0.0");
	}
	/* No check that ::1 was found: a machine may run without IPv6. If present, it must have a full
	   128-bit mask and no scope. */
	a = find(list, "lo", AF_INET6, "::1");
	if (a) {
		static const unsigned char all[16] = {255, 255, 255, 255, 255, 255, 255, 255,
						      255, 255, 255, 255, 255, 255, 255, 255};
		const struct sockaddr_in6 *m = (const struct sockaddr_in6 *)a->ifa_netmask;
		CHECK(m && m->sin6_family == AF_INET6 && memcmp(&m->sin6_addr, all, 16) == 0);
		CHECK_EQ(((const struct sockaddr_in6 *)a->ifa_addr)->sin6_scope_id, 0);
	}
	if (dummy) {
		const struct ifaddrs *p = find(list, "dummy0", AF_PACKET, NULL);
		CHECK(p != NULL && ((const struct sockaddr_ll *)p->ifa_addr)->sll_halen == 6);
		a = find(list, "dummy0", AF_INET, "127.0.0.2");
		CHECK(a != NULL);
		if (a) {
			CHECK((a->ifa_flags & (IFF_UP | IFF_BROADCAST)) == (IFF_UP | IFF_BROADCAST));
			CHECK(!(a->ifa_flags & IFF_LOOPBACK));
			check_v4(a->ifa_netmask, "255.255.255.0");
			check_v4(a->ifa_broadaddr, "127.0.0.255");
		}
		/* the kernel's link-local address, with its interface */
		for (a = list; a; a = a->ifa_next)
			if (strcmp(a->ifa_name, "dummy0") == 0 && a->ifa_addr && a->ifa_addr->sa_family == AF_INET6)
				CHECK_EQ(((const struct sockaddr_in6 *)a->ifa_addr)->sin6_scope_id,
					 (unsigned)if_nametoindex("dummy0"));
	}
	freeifaddrs(list);
	CHECK_EQ(lowest_free(), fd);
}

/* Runs in a child, so the namespace goes away with it and main's process stays in its own. Status
   77 tells main that no namespace could be made. */
static void in_namespace(void)
{
	int dummy = 0;
	if (unshare(CLONE_NEWNET) != 0)
		_exit(77);
	/* Loopback starts down in a new namespace, and check_addresses expects it up with 127.0.0.1. */
	CHECK_EQ(set_flags("lo", IFF_UP), 0);
	/* A dummy interface only on the test kernel (which has them built
	   in): elsewhere making one could load a module into the build
	   machine's kernel. */
	if (in_system_vm()) {
		CHECK_EQ(make_dummy("dummy0"), 0);
		/* The address goes first because the mask and broadcast requests change an address already
		   there. The first failure ends the chain and leaves dummy 0, so the dummy0 checks are
		   then left out. */
		dummy = set_v4("dummy0", SIOCSIFADDR, "127.0.0.2") == 0 &&
			set_v4("dummy0", SIOCSIFNETMASK, "255.255.255.0") == 0 &&
			set_v4("dummy0", SIOCSIFBRDADDR, "127.0.0.255") == 0 && set_flags("dummy0", IFF_UP) == 0;
		CHECK(dummy);
	}
	check_names();
	check_addresses(dummy);
}

int main(void)
{
	int status = run_child(in_namespace);
	/* Only status 77 leads to the fallback; another nonzero status, or death by a signal, fails
	   the test. */
	if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
		/* no namespace of our own: the machine's loopback, read only */
		check_names();
		check_addresses(0);
	} else {
		CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 0);
	}
	return test_end();
}
