/* Pseudo-terminal pairs in one call. */
#ifndef __TINYRT_PTY_H
#define __TINYRT_PTY_H

#define __TINYRT_NEED_pid_t
#define __TINYRT_NEED_struct_winsize
#include <tinyrt/types.h>
#include <termios.h>
#include <sys/ioctl.h>

__TINYRT_BEGIN

/* A new pair, unlocked: the master and the slave (neither the
   controlling terminal), the slave's path into name unless it is null
   (TTY_NAME_MAX bytes are enough), and the settings and window size
   given set on the slave. */
int openpty(int *master, int *slave, char *name, const struct termios *settings,
            const struct winsize *size);
/* openpty, then fork: the child runs in a new session whose controlling
   terminal and standard descriptors are the slave, and gets 0; the
   parent gets the child's id and the master. */
pid_t forkpty(int *master, char *name, const struct termios *settings, const struct winsize *size);

__TINYRT_END

#endif
