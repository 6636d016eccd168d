/* The kernel's clock discipline: adjtimex reads the clock's adjustment
   state, and sets the parts modes names (the superuser only). */
#ifndef __TINYRT_SYS_TIMEX_H
#define __TINYRT_SYS_TIMEX_H

#define __TINYRT_NEED_struct_timeval
#include <tinyrt/types.h>

/* Bits for modes, ORed together: ADJ_OFFSET | ADJ_FREQUENCY, 0x0003, sets offset and freq in one
   call, and modes of 0 only reads. */
#define ADJ_OFFSET 0x0001
#define ADJ_FREQUENCY 0x0002
#define ADJ_MAXERROR 0x0004
#define ADJ_ESTERROR 0x0008
#define ADJ_STATUS 0x0010
#define ADJ_TIMECONST 0x0020
#define ADJ_TAI 0x0080
#define ADJ_SETOFFSET 0x0100
#define ADJ_MICRO 0x1000
#define ADJ_NANO 0x2000
#define ADJ_TICK 0x4000
/* Whole values, not single bits: 0x8001 contains ADJ_OFFSET, and 0xa001 contains ADJ_NANO as well,
   so a bit test for either matches these too. */
#define ADJ_OFFSET_SINGLESHOT 0x8001
#define ADJ_OFFSET_SS_READ 0xa001

#define MOD_OFFSET ADJ_OFFSET
#define MOD_FREQUENCY ADJ_FREQUENCY
#define MOD_MAXERROR ADJ_MAXERROR
#define MOD_ESTERROR ADJ_ESTERROR
#define MOD_STATUS ADJ_STATUS
#define MOD_TIMECONST ADJ_TIMECONST
#define MOD_CLKB ADJ_TICK
#define MOD_CLKA ADJ_OFFSET_SINGLESHOT
#define MOD_TAI ADJ_TAI
#define MOD_MICRO ADJ_MICRO
#define MOD_NANO ADJ_NANO

#define STA_PLL 0x0001
#define STA_PPSFREQ 0x0002
#define STA_PPSTIME 0x0004
#define STA_FLL 0x0008
#define STA_INS 0x0010
#define STA_DEL 0x0020
#define STA_UNSYNC 0x0040
#define STA_FREQHOLD 0x0080
#define STA_PPSSIGNAL 0x0100
#define STA_PPSJITTER 0x0200
#define STA_PPSWANDER 0x0400
#define STA_PPSERROR 0x0800
#define STA_CLOCKERR 0x1000
#define STA_NANO 0x2000
#define STA_MODE 0x4000
#define STA_CLK 0x8000
/* The upper byte of the status bits, 0xff00: the kernel reports these, and ADJ_STATUS cannot
   change them. */
#define STA_RONLY (STA_PPSSIGNAL | STA_PPSJITTER | STA_PPSWANDER | STA_PPSERROR | \
                   STA_CLOCKERR | STA_NANO | STA_MODE | STA_CLK)

/* adjtimex's result: the clock's state. */
#define TIME_OK 0
#define TIME_INS 1
#define TIME_DEL 2
#define TIME_OOP 3
#define TIME_WAIT 4
#define TIME_ERROR 5
#define TIME_BAD TIME_ERROR

/* The kernel's record, 32-bit words throughout. */
struct timex {
    unsigned int modes;
    /* In microseconds, or nanoseconds while STA_NANO is set in status. */
    long offset;
    /* Parts per million with 16 fraction bits: 65536 is 1 ppm. */
    long freq;
    long maxerror;
    long esterror;
    int status;
    long constant;
    long precision;
    long tolerance;
    /* The current time on return; with ADJ_SETOFFSET, the amount to add to the clock. */
    struct timeval time;
    long tick;
    long ppsfreq;
    long jitter;
    int shift;
    long stabil;
    long jitcnt;
    long calcnt;
    long errcnt;
    long stbcnt;
    int tai;
    /* Fills the record up to 32 words, 128 bytes. */
    int __reserved[11];
};

__TINYRT_BEGIN

/* The clock's state (TIME_OK ...), or -1 with errno. */
int adjtimex(struct timex *t);

__TINYRT_END

#endif
