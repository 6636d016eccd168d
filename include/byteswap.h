/* Reversing the bytes of 16-, 32- and 64-bit values. */
#ifndef __TINYRT_BYTESWAP_H
#define __TINYRT_BYTESWAP_H

#define bswap_16(x) __builtin_bswap16(x)
#define bswap_32(x) __builtin_bswap32(x)
#define bswap_64(x) (__extension__ __builtin_bswap64(x))

#endif
