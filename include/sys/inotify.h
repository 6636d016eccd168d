#ifndef __TINYRT_SYS_INOTIFY_H
#define __TINYRT_SYS_INOTIFY_H

#define __TINYRT_NEED_uintN_t
#include <tinyrt/types.h>

/* One event as read from an inotify descriptor; len bytes of name follow,
   NUL-padded.  The kernel's linux/inotify.h has the same record and
   numbers: included first, its record serves; included later, it adds
   nothing. */
#ifndef _LINUX_INOTIFY_H
#define _LINUX_INOTIFY_H
struct inotify_event {
    int wd;
    uint32_t mask;
    uint32_t cookie;
    uint32_t len;
    /* Records have no fixed size: the next one starts sizeof(struct inotify_event) + len bytes on. */
    __extension__ char name[];
};
#endif

#define IN_ACCESS 0x00000001U
#define IN_MODIFY 0x00000002U
#define IN_ATTRIB 0x00000004U
#define IN_CLOSE_WRITE 0x00000008U
#define IN_CLOSE_NOWRITE 0x00000010U
#define IN_CLOSE (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE)
#define IN_OPEN 0x00000020U
#define IN_MOVED_FROM 0x00000040U
#define IN_MOVED_TO 0x00000080U
#define IN_MOVE (IN_MOVED_FROM | IN_MOVED_TO)
#define IN_CREATE 0x00000100U
#define IN_DELETE 0x00000200U
#define IN_DELETE_SELF 0x00000400U
#define IN_MOVE_SELF 0x00000800U
/* The twelve single event bits above, 0x001 to 0x800, or-ed together. */
#define IN_ALL_EVENTS 0x00000fffU

#define IN_UNMOUNT 0x00002000U
#define IN_Q_OVERFLOW 0x00004000U
#define IN_IGNORED 0x00008000U

#define IN_ONLYDIR 0x01000000U
#define IN_DONT_FOLLOW 0x02000000U
#define IN_EXCL_UNLINK 0x04000000U
#define IN_MASK_CREATE 0x10000000U
#define IN_MASK_ADD 0x20000000U
#define IN_ISDIR 0x40000000U
#define IN_ONESHOT 0x80000000U

#define IN_CLOEXEC 02000000  /* O_CLOEXEC */
#define IN_NONBLOCK 00004000 /* O_NONBLOCK */

__TINYRT_BEGIN

int inotify_init(void);
int inotify_add_watch(int fd, const char *path, uint32_t mask);
int inotify_rm_watch(int fd, int wd);

__TINYRT_END

#endif
