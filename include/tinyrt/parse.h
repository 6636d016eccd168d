/*
 * The library's integer parser and the time-span parsers built on it.
 *
 * scan_unsigned_n reads at most n characters of s: white space, a sign,
 * a base prefix ("0x" or "0X" for base 0 or 16, "0" for base 0) and then
 * digits while their value (0-9, then a-z or A-Z as 10 to 35) is below
 * the base.  The value is accumulated modulo 2^64 with no overflow check,
 * and a minus sign negates it at the end.  Through end (when not null) it
 * stores where reading stopped: after the white space, sign and prefix it
 * took even when no digit follows them.  Nothing is reported in errno.
 *
 * parse_timespec and parse_timeval read whole seconds, optionally followed
 * by a point and decimal digits, of which the first 9 (6) count and the
 * rest are passed over.  A negative span keeps its fraction in 0 to
 * 999999999 (999999) by borrowing a second: "-1.25" gives tv_sec -2 and
 * 750000000.  They return the position after what they read.
 */
#ifndef __TINYRT_PARSE_H
#define __TINYRT_PARSE_H

#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_struct_timespec
#define __TINYRT_NEED_struct_timeval
#include <tinyrt/types.h>
#include <stdint.h>

__TINYRT_BEGIN

uintmax_t scan_unsigned_n(const char *s, char **end, int base, size_t n);
/* The same bits as scan_unsigned_n, as a signed value. */
intmax_t scan_signed_n(const char *s, char **end, int base, size_t n);

char *parse_timespec(const char *s, struct timespec *ts);
char *parse_timeval(const char *s, struct timeval *tv);

__TINYRT_END

#endif
