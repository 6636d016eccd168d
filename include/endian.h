/* Byte order: the machine is big-endian.  The conversions take and give
   unsigned values of their width. */
#ifndef __TINYRT_ENDIAN_H
#define __TINYRT_ENDIAN_H

/* Only tags to compare with BYTE_ORDER; the digits picture the order of the bytes in memory. */
#define __LITTLE_ENDIAN 1234
#define __BIG_ENDIAN 4321
#define __PDP_ENDIAN 3412
#define __BYTE_ORDER __BIG_ENDIAN
#define __FLOAT_WORD_ORDER __BYTE_ORDER

#define LITTLE_ENDIAN __LITTLE_ENDIAN
#define BIG_ENDIAN __BIG_ENDIAN
#define PDP_ENDIAN __PDP_ENDIAN
#define BYTE_ORDER __BYTE_ORDER

/* Big-endian conversions move no bytes and only cut to the width: htobe16(0x12345) is 0x2345. */
#define htobe16(x) ((__UINT16_TYPE__)(x))
#define htobe32(x) ((__UINT32_TYPE__)(x))
#define htobe64(x) (__extension__(__UINT64_TYPE__)(x))
#define be16toh(x) ((__UINT16_TYPE__)(x))
#define be32toh(x) ((__UINT32_TYPE__)(x))
#define be64toh(x) (__extension__(__UINT64_TYPE__)(x))
/* The swap is its own inverse, so both directions use the same builtin: 0x1234 becomes 0x3412 and
   back. */
#define htole16(x) __builtin_bswap16(x)
#define htole32(x) __builtin_bswap32(x)
#define htole64(x) (__extension__ __builtin_bswap64(x))
#define le16toh(x) __builtin_bswap16(x)
#define le32toh(x) __builtin_bswap32(x)
#define le64toh(x) (__extension__ __builtin_bswap64(x))

#endif
