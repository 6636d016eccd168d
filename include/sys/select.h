/*
 * Defines descriptor sets as bit arrays and declares the two calls that wait on them. A caller
 * clears a set with FD_ZERO, adds descriptors with FD_SET, waits, then tests with FD_ISSET. The
 * calls overwrite the sets with the ready descriptors, so a loop must fill them again before each
 * wait.
 */
#ifndef __TINYRT_SYS_SELECT_H
#define __TINYRT_SYS_SELECT_H

#define __TINYRT_NEED_time_t
#define __TINYRT_NEED_suseconds_t
#define __TINYRT_NEED_sigset_t
#define __TINYRT_NEED_struct_timeval
#define __TINYRT_NEED_struct_timespec
#include <tinyrt/types.h>

/* Descriptor n is bit n % 32 of word n / 32, as the kernel reads the set. */
#define FD_SETSIZE 1024
#define __TINYRT_NFDBITS (8 * (int)sizeof(unsigned long))

typedef struct {
    unsigned long fds_bits[FD_SETSIZE / (8 * sizeof(unsigned long))];
} fd_set;

/* Nothing here checks the range: fd must be 0 to 1023. With 32-bit words, descriptor 35 is word 1,
   mask 0x8. */
#define __TINYRT_FD_WORD(fd) ((unsigned int)(fd) / (unsigned int)__TINYRT_NFDBITS)
#define __TINYRT_FD_BIT(fd) (1UL << ((unsigned int)(fd) % (unsigned int)__TINYRT_NFDBITS))
#define FD_SET(fd, set) ((void)((set)->fds_bits[__TINYRT_FD_WORD(fd)] |= __TINYRT_FD_BIT(fd)))
#define FD_CLR(fd, set) ((void)((set)->fds_bits[__TINYRT_FD_WORD(fd)] &= ~__TINYRT_FD_BIT(fd)))
#define FD_ISSET(fd, set) (((set)->fds_bits[__TINYRT_FD_WORD(fd)] & __TINYRT_FD_BIT(fd)) != 0)
#define FD_ZERO(set) __tinyrt_fd_zero(set)

__TINYRT_BEGIN

static __inline__ void __tinyrt_fd_zero(fd_set *set)
{
    unsigned int i;
    for (i = 0; i < sizeof set->fds_bits / sizeof set->fds_bits[0]; i++)
        set->fds_bits[i] = 0;
}

/* count is the highest descriptor in the sets plus one, not how many there are. */
int select(int count, fd_set *read_set, fd_set *write_set, fd_set *error_set,
           struct timeval *timeout);
int pselect(int count, fd_set *read_set, fd_set *write_set, fd_set *error_set,
            const struct timespec *timeout, const sigset_t *mask);

__TINYRT_END

#endif
