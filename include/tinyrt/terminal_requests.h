/*
 * The terminal requests of ioctl by their 32-bit PowerPC numbers, where
 * the settings and window-size requests carry their record's size and a
 * direction (bits 16-28 and 29-31) unlike most machines.  Shared by
 * sys/ioctl.h and termios.h; a program includes one of those.
 */
#ifndef __TINYRT_TERMINAL_REQUESTS_H
#define __TINYRT_TERMINAL_REQUESTS_H


/* Settings: the 44-byte termios record, and the older 20-byte termio. */
#define TCGETS 0x402c7413
#define TCSETS 0x802c7414
#define TCSETSW 0x802c7415
#define TCSETSF 0x802c7416
#define TCGETA 0x40147417
#define TCSETA 0x80147418
#define TCSETAW 0x80147419
#define TCSETAF 0x8014741c

/* Breaks, flow and queues. */
#define TCSBRK 0x2000741d
#define TCXONC 0x2000741e
#define TCFLSH 0x2000741f
#define TCSBRKP 0x5425
#define TIOCSBRK 0x5427
#define TIOCCBRK 0x5428
#define TIOCSTART 0x2000746e
#define TIOCSTOP 0x2000746f
#define TIOCOUTQ 0x40047473

/* The window size (struct winsize, 8 bytes). */
#define TIOCSWINSZ 0x80087467
#define TIOCGWINSZ 0x40087468

/* Sessions and process groups. */
#define TIOCSPGRP 0x80047476
#define TIOCGPGRP 0x40047477
#define TIOCSCTTY 0x540e
#define TIOCNOTTY 0x5422
#define TIOCGSID 0x5429
#define TIOCVHANGUP 0x5437

/* Exclusive use, input faked, the console, line disciplines. */
#define TIOCEXCL 0x540c
#define TIOCNXCL 0x540d
#define TIOCGEXCL 0x40045440
#define TIOCSTI 0x5412
#define TIOCCONS 0x541d
#define TIOCLINUX 0x541c
#define TIOCSETD 0x5423
#define TIOCGETD 0x5424
#define TIOCGDEV 0x40045432

/* Modem lines (the TIOCM_ bits below) and software carrier. */
#define TIOCMGET 0x5415
#define TIOCMBIS 0x5416
#define TIOCMBIC 0x5417
#define TIOCMSET 0x5418
#define TIOCMIWAIT 0x545c
#define TIOCGICOUNT 0x545d
#define TIOCGSOFTCAR 0x5419
#define TIOCSSOFTCAR 0x541a

/* Serial ports. */
#define TIOCGSERIAL 0x541e
#define TIOCSSERIAL 0x541f
#define TIOCSERCONFIG 0x5453
#define TIOCSERGWILD 0x5454
#define TIOCSERSWILD 0x5455
#define TIOCGLCKTRMIOS 0x5456
#define TIOCSLCKTRMIOS 0x5457
#define TIOCSERGSTRUCT 0x5458
#define TIOCSERGETLSR 0x5459
#define TIOCSERGETMULTI 0x545a
#define TIOCSERSETMULTI 0x545b
#define TIOCGRS485 0x542e
#define TIOCSRS485 0x542f

/* Pseudo-terminals: packet mode, number, lock, signals, the peer. */
#define TIOCPKT 0x5420
#define TIOCGPKT 0x40045438
#define TIOCGPTN 0x40045430
#define TIOCSPTLCK 0x80045431
#define TIOCGPTLCK 0x40045439
#define TIOCSIG 0x80045436
#define TIOCGPTPEER 0x20005441

#define TIOCM_LE 0x001
#define TIOCM_DTR 0x002
#define TIOCM_RTS 0x004
#define TIOCM_ST 0x008
#define TIOCM_SR 0x010
#define TIOCM_CTS 0x020
#define TIOCM_CAR 0x040
#define TIOCM_RNG 0x080
#define TIOCM_DSR 0x100
#define TIOCM_CD TIOCM_CAR
#define TIOCM_RI TIOCM_RNG
#define TIOCM_OUT1 0x2000
#define TIOCM_OUT2 0x4000
#define TIOCM_LOOP 0x8000

/* What a read in packet mode begins with. */
#define TIOCPKT_DATA 0
#define TIOCPKT_FLUSHREAD 1
#define TIOCPKT_FLUSHWRITE 2
#define TIOCPKT_STOP 4
#define TIOCPKT_START 8
#define TIOCPKT_NOSTOP 16
#define TIOCPKT_DOSTOP 32
#define TIOCPKT_IOCTL 64

#define TIOCSER_TEMT 0x01

/* Line disciplines, for TIOCSETD and TIOCGETD. */
#define N_TTY 0
#define N_SLIP 1
#define N_MOUSE 2
#define N_PPP 3
#define N_STRIP 4
#define N_AX25 5
#define N_X25 6
#define N_6PACK 7
#define N_MASC 8
#define N_R3964 9
#define N_PROFIBUS_FDL 10
#define N_IRDA 11
#define N_SMSBLOCK 12
#define N_HDLC 13
#define N_SYNC_PPP 14
#define N_HCI 15
#define N_GIGASET_M101 16
#define N_SLCAN 17
#define N_PPS 18
#define N_V253 19
#define N_CAIF 20
#define N_GSM0710 21
#define N_TI_WL 22
#define N_TRACESINK 23
#define N_TRACEROUTER 24
#define N_NCI 25
#define N_SPEAKUP 26
#define N_NULL 27
#define N_MCTP 28
#define N_DEVELOPMENT 29
#define N_CAN327 30

#endif
