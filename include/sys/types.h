/*
 * Gathers the basic system types for programs that want them all from one header. The
 * __TINYRT_NEED_ macros must come before the include, since they tell tinyrt/types.h what to
 * define; the typedefs after it build on those types and the compiler's own.
 */
#ifndef __TINYRT_SYS_TYPES_H
#define __TINYRT_SYS_TYPES_H

#define __TINYRT_NEED_NULL
#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_ssize_t
#define __TINYRT_NEED_intN_t
#define __TINYRT_NEED_off_t
#define __TINYRT_NEED_off64_t
#define __TINYRT_NEED_pid_t
#define __TINYRT_NEED_uid_t
#define __TINYRT_NEED_gid_t
#define __TINYRT_NEED_id_t
#define __TINYRT_NEED_key_t
#define __TINYRT_NEED_mode_t
#define __TINYRT_NEED_dev_t
#define __TINYRT_NEED_ino_t
#define __TINYRT_NEED_nlink_t
#define __TINYRT_NEED_blksize_t
#define __TINYRT_NEED_blkcnt_t
#define __TINYRT_NEED_fsblkcnt_t
#define __TINYRT_NEED_time_t
#define __TINYRT_NEED_suseconds_t
#define __TINYRT_NEED_useconds_t
#define __TINYRT_NEED_clock_t
#define __TINYRT_NEED_clockid_t
#include <tinyrt/types.h>

/* off_t is 64 bits throughout, so the large-file names are the same type. */
typedef off_t loff_t;
typedef ino_t ino64_t;

typedef unsigned char u_char;
typedef unsigned short u_short;
typedef unsigned int u_int;
typedef unsigned long u_long;
typedef __UINT8_TYPE__ u_int8_t;
typedef __UINT16_TYPE__ u_int16_t;
typedef __UINT32_TYPE__ u_int32_t;
/* __extension__ keeps pedantic builds quiet where the 64-bit type is long long. */
__extension__ typedef __UINT64_TYPE__ u_int64_t;

#endif
