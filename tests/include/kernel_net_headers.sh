# The network headers beside the kernel's own (<linux/if.h> and friends)
# in one file, in the orders the kernel's headers allow: each pair must
# compile with warnings as errors, declaring nothing twice.  The driver
# offers the kernel's headers.
set -u
tmp=$BUILD/tmp/kernel-net-headers
rm -rf "$tmp"; mkdir -p "$tmp"
printf '#include <linux/if.h>\n' > "$tmp/probe.c"
"$BUILD/bin/tinyrt-cc" -fsyntax-only "$tmp/probe.c" 2>/dev/null || { echo "skip: the driver offers no kernel headers"; exit 77; }
fails=0
try() { # name, then the lines of the file
	name=$1; shift
	printf '%s\n' "$@" "int main(void) { return 0; }" > "$tmp/$name.c"
	if ! out=$("$BUILD/bin/tinyrt-cc" -O2 -Wall -Wextra -Werror -c -o "$tmp/$name.o" "$tmp/$name.c" 2>&1); then
		echo "FAIL: $name"; printf '%s\n' "$out" | head -10
		fails=$((fails + 1))
	fi
}
use_ifreq='int f(void) { struct ifreq r; struct ifconf c; c.ifc_req = &r; r.ifr_flags = IFF_UP | IFF_RUNNING; return r.ifr_flags + IFNAMSIZ + (int)sizeof c + (int)if_nametoindex("lo"); }'
try if-first '#include <net/if.h>' '#include <linux/if.h>' "$use_ifreq" 'int g(void) { return IFF_LOWER_UP | IFF_DORMANT; }'
try if-after '#include <linux/if.h>' '#include <net/if.h>' "$use_ifreq" 'int g(void) { return IFF_LOWER_UP | IF_NAMESIZE; }'
try sockios '#include <sys/ioctl.h>' '#include <linux/sockios.h>' 'unsigned long r = SIOCGIFINDEX + SIOCSIFHWBROADCAST + SIOCDEVPRIVATE;'
try sockios-after '#include <linux/sockios.h>' '#include <sys/ioctl.h>' 'unsigned long r = SIOCGIFINDEX + SIOCBRADDBR;'
use_eth='int f(void) { struct ethhdr h; struct ether_header e; h.h_proto = ETH_P_IP; e.ether_type = ETHERTYPE_ARP; return h.h_proto + e.ether_type + ETH_ALEN + ETH_P_ALL + ETH_P_8021Q; }'
try ether-first '#include <net/ethernet.h>' '#include <linux/if_ether.h>' "$use_eth" 'int g(void) { return ETH_P_TSN; }'
try ether-after '#include <linux/if_ether.h>' '#include <net/ethernet.h>' "$use_eth"
try if-ether-first '#include <netinet/if_ether.h>' '#include <linux/if_ether.h>' "$use_eth"
try packet-after '#include <linux/if_packet.h>' '#include <netpacket/packet.h>' 'int f(void) { struct sockaddr_ll a; a.sll_pkttype = PACKET_HOST; return a.sll_pkttype + PACKET_FANOUT; }'
try ip-after '#include <linux/ip.h>' '#include <netinet/ip.h>' 'int f(void) { struct iphdr h; struct ip b; h.ihl = 5; b.ip_hl = 5; return h.ihl + b.ip_hl + IPTOS_LOWDELAY + IP_DF + IPTOS_ECN_CE; }'
try udp-after '#include <linux/udp.h>' '#include <netinet/udp.h>' 'int f(void) { struct udphdr h; h.len = 8; return h.len + UDP_CORK; }'
try tcp-after '#include <linux/tcp.h>' '#include <netinet/tcp.h>' 'int f(void) { struct tcphdr h; h.doff = 5; return h.doff + TCP_NODELAY + TH_SYN; }'
try in-first '#include <netinet/in.h>' '#include <linux/in.h>' '#include <linux/in6.h>' 'int f(void) { struct sockaddr_in6 a; struct ip_mreq m; a.sin6_port = 0; m.imr_multiaddr.s_addr = INADDR_ANY; return a.sin6_port + IPPROTO_UDP + IP_TOS + (int)m.imr_multiaddr.s_addr + IP_PMTUDISC_DO; }'
try icmp-first '#include <netinet/in.h>' '#include <linux/icmp.h>' 'int f(void) { struct icmphdr h; h.type = ICMP_ECHO; return h.type + ICMP_FILTER; }'
try arp-after '#include <linux/if_arp.h>' '#include <net/if_arp.h>' 'int f(void) { struct arpreq r; r.arp_flags = ATF_PERM; return r.arp_flags + ARPHRD_ETHER; }'
try route-after '#include <linux/route.h>' '#include <net/route.h>' 'int f(void) { struct rtentry r; r.rt_flags = RTF_UP | RTF_GATEWAY; return r.rt_flags + RTF_DEFAULT; }'
[ "$fails" = 0 ] || exit 1
echo "every pair compiles"
