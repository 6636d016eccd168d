#ifndef __TINYRT_LIMITS_H
#define __TINYRT_LIMITS_H

#define CHAR_BIT __CHAR_BIT__
#define MB_LEN_MAX 1 /* one fixed single-byte character set */

#define SCHAR_MAX __SCHAR_MAX__
#define SCHAR_MIN (-SCHAR_MAX - 1)
#define UCHAR_MAX (SCHAR_MAX * 2 + 1)
#ifdef __CHAR_UNSIGNED__ /* plain char is unsigned on PowerPC */
#define CHAR_MIN 0
#define CHAR_MAX UCHAR_MAX
#else
#define CHAR_MIN SCHAR_MIN
#define CHAR_MAX SCHAR_MAX
#endif

#define SHRT_MAX __SHRT_MAX__
#define SHRT_MIN (-SHRT_MAX - 1)
#define USHRT_MAX (SHRT_MAX * 2 + 1)

#define INT_MAX __INT_MAX__
#define INT_MIN (-INT_MAX - 1)
#define UINT_MAX (INT_MAX * 2U + 1U)

#define LONG_MAX __LONG_MAX__
#define LONG_MIN (-LONG_MAX - 1L)
#define ULONG_MAX (LONG_MAX * 2UL + 1UL)

#define LLONG_MAX __LONG_LONG_MAX__
#define LLONG_MIN (-LLONG_MAX - 1LL)
#define ULLONG_MAX (LLONG_MAX * 2ULL + 1ULL)

#define LONG_BIT 32
#define WORD_BIT 32
#define SSIZE_MAX INT_MAX

/* The kernel's fixed limits. */
#define ARG_MAX 131072
#define NGROUPS_MAX 65536
#define LINK_MAX 127
#define MAX_CANON 255
#define MAX_INPUT 255
#define NAME_MAX 255
#define PATH_MAX 4096
#define PIPE_BUF 4096
#define IOV_MAX 1024
#define HOST_NAME_MAX 64
/* The largest count an interval of a regular expression may give. */
#define RE_DUP_MAX 255
/* The line length the POSIX utilities must take at least. */
#define LINE_MAX 2048

#endif
