/*
 * Builds and takes apart the request numbers passed to ioctl, and names the requests for
 * descriptors, sockets and network interfaces. Every encoded number goes through _IOC, which packs
 * four fields at shifts derived from the field widths; the decoding macros use the same shifts and
 * masks. A changed width therefore moves both sides together, but also changes the numbers the
 * kernel sees. The socket and interface requests are plain constants that bypass this encoding.
 */
#ifndef __TINYRT_SYS_IOCTL_H
#define __TINYRT_SYS_IOCTL_H

#define __TINYRT_NEED_struct_winsize
#include <tinyrt/types.h>

/*
 * Request numbers as PowerPC encodes them: number in bits 0-7, type in
 * bits 8-15, argument size in 13 bits from bit 16, and a 3-bit direction
 * from bit 29 (1 none, 2 read, 4 write), unlike the 14/2-bit split of
 * most other machines.
 */
#define _IOC_NRBITS 8
#define _IOC_TYPEBITS 8
#define _IOC_SIZEBITS 13
#define _IOC_DIRBITS 3
/* The masks are right-aligned, so they apply after the shift down; the size mask is 0x1fff, or
   8191. */
#define _IOC_NRMASK ((1 << _IOC_NRBITS) - 1)
#define _IOC_TYPEMASK ((1 << _IOC_TYPEBITS) - 1)
#define _IOC_SIZEMASK ((1 << _IOC_SIZEBITS) - 1)
#define _IOC_DIRMASK ((1 << _IOC_DIRBITS) - 1)
/* Each shift adds up the widths below it, giving 0, 8, 16 and 29; the three direction bits then
   end exactly at bit 31. */
#define _IOC_NRSHIFT 0
#define _IOC_TYPESHIFT (_IOC_NRSHIFT + _IOC_NRBITS)
#define _IOC_SIZESHIFT (_IOC_TYPESHIFT + _IOC_TYPEBITS)
#define _IOC_DIRSHIFT (_IOC_SIZESHIFT + _IOC_SIZEBITS)

/* Unsigned because _IOC shifts dir without a cast: 4 << 29 is 0x80000000, which a signed int
   cannot hold. */
#define _IOC_NONE 1U
#define _IOC_READ 2U
#define _IOC_WRITE 4U

/* Nothing is masked here, so an argument of 8192 bytes or more would spill into the direction
   bits. FIONREAD works out as 2 << 29, 4 << 16, 0x66 << 8 and 127, together 0x4004667f. */
#define _IOC(dir, type, nr, size)                                             \
    (((dir) << _IOC_DIRSHIFT) | ((unsigned int)(type) << _IOC_TYPESHIFT) |  \
     ((unsigned int)(nr) << _IOC_NRSHIFT) | ((unsigned int)(size) << _IOC_SIZESHIFT))
#define _IO(type, nr) _IOC(_IOC_NONE, (type), (nr), 0)
/* argtype must be a type, not its size. Its size becomes part of the number, so a record whose
   layout changes gets a different request. */
#define _IOR(type, nr, argtype) _IOC(_IOC_READ, (type), (nr), sizeof(argtype))
#define _IOW(type, nr, argtype) _IOC(_IOC_WRITE, (type), (nr), sizeof(argtype))
#define _IOWR(type, nr, argtype) _IOC(_IOC_READ | _IOC_WRITE, (type), (nr), sizeof(argtype))

/* Masking after the shift also drops the copies of the sign bit when a request is held in a signed
   int. */
#define _IOC_DIR(request) (((request) >> _IOC_DIRSHIFT) & _IOC_DIRMASK)
#define _IOC_TYPE(request) (((request) >> _IOC_TYPESHIFT) & _IOC_TYPEMASK)
#define _IOC_NR(request) (((request) >> _IOC_NRSHIFT) & _IOC_NRMASK)
#define _IOC_SIZE(request) (((request) >> _IOC_SIZESHIFT) & _IOC_SIZEMASK)

#define FIOCLEX _IO('f', 1)
#define FIONCLEX _IO('f', 2)
#define FIOASYNC _IOW('f', 125, int)
#define FIONBIO _IOW('f', 126, int)
#define FIONREAD _IOR('f', 127, int)
/* The same number as FIONREAD, so one switch cannot have a case for each. */
#define TIOCINQ FIONREAD
#define FIOQSIZE _IOR('f', 128, long long)

/* The terminal requests and line disciplines. */
#include <tinyrt/terminal_requests.h>

/* Socket and interface requests (struct ifreq, struct ifconf, struct
   rtentry, struct arpreq: <net/if.h>, <net/route.h>, <net/if_arp.h>),
   written as the kernel's <linux/sockios.h> writes them, so that both
   may be included. */
#define SIOCADDRT 0x890B
#define SIOCDELRT 0x890C
#define SIOCRTMSG 0x890D
#define SIOCGIFNAME 0x8910
#define SIOCSIFLINK 0x8911
#define SIOCGIFCONF 0x8912
#define SIOCGIFFLAGS 0x8913
#define SIOCSIFFLAGS 0x8914
#define SIOCGIFADDR 0x8915
#define SIOCSIFADDR 0x8916
#define SIOCGIFDSTADDR 0x8917
#define SIOCSIFDSTADDR 0x8918
#define SIOCGIFBRDADDR 0x8919
#define SIOCSIFBRDADDR 0x891a
#define SIOCGIFNETMASK 0x891b
#define SIOCSIFNETMASK 0x891c
#define SIOCGIFMETRIC 0x891d
#define SIOCSIFMETRIC 0x891e
#define SIOCGIFMEM 0x891f
#define SIOCSIFMEM 0x8920
#define SIOCGIFMTU 0x8921
#define SIOCSIFMTU 0x8922
#define SIOCSIFNAME 0x8923
#define SIOCSIFHWADDR 0x8924
#define SIOCGIFENCAP 0x8925
#define SIOCSIFENCAP 0x8926
#define SIOCGIFHWADDR 0x8927
#define SIOCGIFSLAVE 0x8929
#define SIOCSIFSLAVE 0x8930
#define SIOCADDMULTI 0x8931
#define SIOCDELMULTI 0x8932
#define SIOCGIFINDEX 0x8933
#define SIOCSIFPFLAGS 0x8934
#define SIOCGIFPFLAGS 0x8935
#define SIOCDIFADDR 0x8936
#define SIOCSIFHWBROADCAST 0x8937
#define SIOCGIFCOUNT 0x8938
#define SIOCGIFBR 0x8940
#define SIOCSIFBR 0x8941
#define SIOCGIFTXQLEN 0x8942
#define SIOCSIFTXQLEN 0x8943
#define SIOCETHTOOL 0x8946
#define SIOCGMIIPHY 0x8947
#define SIOCGMIIREG 0x8948
#define SIOCSMIIREG 0x8949
#define SIOCWANDEV 0x894A
#define SIOCDARP 0x8953
#define SIOCGARP 0x8954
#define SIOCSARP 0x8955
#define SIOCDRARP 0x8960
#define SIOCGRARP 0x8961
#define SIOCSRARP 0x8962
#define SIOCGIFMAP 0x8970
#define SIOCSIFMAP 0x8971
#define SIOCADDDLCI 0x8980
#define SIOCDELDLCI 0x8981
#define SIOCGIFVLAN 0x8982
#define SIOCSIFVLAN 0x8983
#define SIOCBONDENSLAVE 0x8990
#define SIOCBONDRELEASE 0x8991
#define SIOCBONDSETHWADDR 0x8992
#define SIOCBONDSLAVEINFOQUERY 0x8993
#define SIOCBONDINFOQUERY 0x8994
#define SIOCBONDCHANGEACTIVE 0x8995
#define SIOCBRADDBR 0x89a0
#define SIOCBRDELBR 0x89a1
#define SIOCBRADDIF 0x89a2
#define SIOCBRDELIF 0x89a3
#define SIOCSHWTSTAMP 0x89b0
#define SIOCGHWTSTAMP 0x89b1
/* The first of 16 numbers left to protocols, up to 0x89EF; those for devices follow from 0x89F0. */
#define SIOCPROTOPRIVATE 0x89E0
#define SIOCDEVPRIVATE 0x89F0
#define SIOGIFINDEX SIOCGIFINDEX

/* The request is unsigned long so that one with the write bit, such as FIONBIO at 0x8004667e,
   stays positive. */
__TINYRT_BEGIN

int ioctl(int fd, unsigned long request, ...);

__TINYRT_END

#endif
