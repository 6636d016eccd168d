/*
 * Old BSD names for the system's limits and a few arithmetic helpers,
 * for the programs that still include this header.  The limits are those
 * of limits.h under their older names.
 */
#ifndef __TINYRT_SYS_PARAM_H
#define __TINYRT_SYS_PARAM_H

#include <limits.h>
#include <sys/types.h>

#define MAXPATHLEN PATH_MAX
#define MAXSYMLINKS 40
#define MAXHOSTNAMELEN HOST_NAME_MAX
#define NGROUPS NGROUPS_MAX
#define NOFILE 256 /* the classic number; sysconf(_SC_OPEN_MAX) is the real one */
#define NCARGS ARG_MAX
#define HZ 100
#define EXEC_PAGESIZE 4096
#define DEV_BSIZE 512
#define NBBY CHAR_BIT

/* Bit n of the byte array a. */
#define setbit(a, n) ((a)[(n) / NBBY] |= (unsigned char)(1 << ((n) % NBBY)))
#define clrbit(a, n) ((a)[(n) / NBBY] &= (unsigned char)~(1 << ((n) % NBBY)))
#define isset(a, n) ((a)[(n) / NBBY] & (1 << ((n) % NBBY)))
#define isclr(a, n) (((a)[(n) / NBBY] & (1 << ((n) % NBBY))) == 0)

/* How many y fit x rounded up, x rounded up to a multiple of y. */
#define howmany(x, y) (((x) + ((y) - 1)) / (y))
#define roundup(x, y) ((((x) + ((y) - 1)) / (y)) * (y))
#define powerof2(x) ((((x) - 1) & (x)) == 0)

#ifndef MIN
#define MIN(a, b) (((a) < (b)) ? (a) : (b))
#endif
#ifndef MAX
#define MAX(a, b) (((a) > (b)) ? (a) : (b))
#endif

#endif
