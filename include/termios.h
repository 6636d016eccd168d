/*
 * Terminal attributes, in the kernel's own record and numbers for 32-bit
 * PowerPC, where the record and its flags differ from most machines: 19
 * control characters come before the line discipline, and the speeds
 * sit in CBAUD's low byte of c_cflag.
 */
#ifndef __TINYRT_TERMIOS_H
#define __TINYRT_TERMIOS_H

#define __TINYRT_NEED_pid_t
#include <tinyrt/types.h>

/* The kernel's asm/termbits.h holds this same record and these numbers:
 * whichever of the two a program includes first defines them, and the other
 * then adds nothing. */
#ifndef _ASM_POWERPC_TERMBITS_H
#define _ASM_POWERPC_TERMBITS_H
#define __ASM_GENERIC_TERMBITS_COMMON_H

typedef unsigned char cc_t;
typedef unsigned int speed_t;
typedef unsigned int tcflag_t;

#define NCCS 19
struct termios {
    tcflag_t c_iflag;
    tcflag_t c_oflag;
    tcflag_t c_cflag;
    tcflag_t c_lflag;
    cc_t c_cc[NCCS];
    cc_t c_line;
    speed_t c_ispeed;
    speed_t c_ospeed;
};

/* The kernel's name for the same record, which on PowerPC is the same. */
struct ktermios {
    tcflag_t c_iflag;
    tcflag_t c_oflag;
    tcflag_t c_cflag;
    tcflag_t c_lflag;
    cc_t c_cc[NCCS];
    cc_t c_line;
    speed_t c_ispeed;
    speed_t c_ospeed;
};

/* Indexes into c_cc. */
#define VINTR 0
#define VQUIT 1
#define VERASE 2
#define VKILL 3
#define VEOF 4
#define VMIN 5
#define VEOL 6
#define VTIME 7
#define VEOL2 8
#define VSWTC 9
#define VWERASE 10
#define VREPRINT 11
#define VSUSP 12
#define VSTART 13
#define VSTOP 14
#define VLNEXT 15
#define VDISCARD 16

/* c_iflag */
#define IGNBRK 0x0001
#define BRKINT 0x0002
#define IGNPAR 0x0004
#define PARMRK 0x0008
#define INPCK 0x0010
#define ISTRIP 0x0020
#define INLCR 0x0040
#define IGNCR 0x0080
#define ICRNL 0x0100
#define IXON 0x0200
#define IXOFF 0x0400
#define IXANY 0x0800
#define IUCLC 0x1000
#define IMAXBEL 0x2000
#define IUTF8 0x4000

/* c_oflag */
#define OPOST 0x00001
#define ONLCR 0x00002
#define OLCUC 0x00004
#define OCRNL 0x00008
#define ONOCR 0x00010
#define ONLRET 0x00020
#define OFILL 0x00040
#define OFDEL 0x00080
#define NLDLY 0x00300
#define NL0 0x00000
#define NL1 0x00100
#define NL2 0x00200
#define NL3 0x00300
#define TABDLY 0x00c00
#define TAB0 0x00000
#define TAB1 0x00400
#define TAB2 0x00800
#define TAB3 0x00c00
#define XTABS TAB3
#define CRDLY 0x03000
#define CR0 0x00000
#define CR1 0x01000
#define CR2 0x02000
#define CR3 0x03000
#define FFDLY 0x04000
#define FF0 0x00000
#define FF1 0x04000
#define BSDLY 0x08000
#define BS0 0x00000
#define BS1 0x08000
#define VTDLY 0x10000
#define VT0 0x00000
#define VT1 0x10000

/* c_cflag: the speed in CBAUD (the input speed in CIBAUD, shifted by
   IBSHIFT, when it differs), then the character format. */
#define CBAUD 0x000000ff
#define CBAUDEX 0x00000000
#define BOTHER 0x0000001f
#define CIBAUD 0x00ff0000
#define IBSHIFT 16
#define CSIZE 0x00000300
#define CS5 0x00000000
#define CS6 0x00000100
#define CS7 0x00000200
#define CS8 0x00000300
#define CSTOPB 0x00000400
#define CREAD 0x00000800
#define PARENB 0x00001000
#define PARODD 0x00002000
#define HUPCL 0x00004000
#define CLOCAL 0x00008000
#define ADDRB 0x20000000
#define CMSPAR 0x40000000
#define CRTSCTS 0x80000000

#define B0 0x00
#define B50 0x01
#define B75 0x02
#define B110 0x03
#define B134 0x04
#define B150 0x05
#define B200 0x06
#define B300 0x07
#define B600 0x08
#define B1200 0x09
#define B1800 0x0a
#define B2400 0x0b
#define B4800 0x0c
#define B9600 0x0d
#define B19200 0x0e
#define B38400 0x0f
#define EXTA B19200
#define EXTB B38400
#define B57600 0x10
#define B115200 0x11
#define B230400 0x12
#define B460800 0x13
#define B500000 0x14
#define B576000 0x15
#define B921600 0x16
#define B1000000 0x17
#define B1152000 0x18
#define B1500000 0x19
#define B2000000 0x1a
#define B2500000 0x1b
#define B3000000 0x1c
#define B3500000 0x1d
#define B4000000 0x1e

/* c_lflag */
#define ECHOKE 0x00000001
#define ECHOE 0x00000002
#define ECHOK 0x00000004
#define ECHO 0x00000008
#define ECHONL 0x00000010
#define ECHOPRT 0x00000020
#define ECHOCTL 0x00000040
#define ISIG 0x00000080
#define ICANON 0x00000100
#define IEXTEN 0x00000400
#define XCASE 0x00004000
#define TOSTOP 0x00400000
#define FLUSHO 0x00800000
#define EXTPROC 0x10000000
#define PENDIN 0x20000000
#define NOFLSH 0x80000000

/* tcsetattr's when, tcflush's queue, tcflow's action. */
#define TCSANOW 0
#define TCSADRAIN 1
#define TCSAFLUSH 2
#define TCIFLUSH 0
#define TCOFLUSH 1
#define TCIOFLUSH 2
#define TCOOFF 0
#define TCOON 1
#define TCIOFF 2
#define TCION 3

#endif /* _ASM_POWERPC_TERMBITS_H */

/* The requests behind them. */
#include <tinyrt/terminal_requests.h>

__TINYRT_BEGIN

int tcgetattr(int fd, struct termios *t);
int tcsetattr(int fd, int when, const struct termios *t);
int tcflush(int fd, int queue);
int tcdrain(int fd);
int tcflow(int fd, int action);
int tcsendbreak(int fd, int duration);
pid_t tcgetsid(int fd);
pid_t tcgetpgrp(int fd);
int tcsetpgrp(int fd, pid_t pgrp);
/* The speeds are the B* codes; a code outside CBAUD is EINVAL. */
speed_t cfgetospeed(const struct termios *t);
speed_t cfgetispeed(const struct termios *t);
int cfsetospeed(struct termios *t, speed_t speed);
int cfsetispeed(struct termios *t, speed_t speed);
int cfsetspeed(struct termios *t, speed_t speed);
/* No echo, no line editing, no signals, 8-bit characters, one at a time. */
void cfmakeraw(struct termios *t);

__TINYRT_END

#endif
