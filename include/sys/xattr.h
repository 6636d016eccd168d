/* Extended attributes of files: the kernel's calls.  The l forms act on
   a symbolic link itself, the f forms on an open descriptor. */
#ifndef __TINYRT_SYS_XATTR_H
#define __TINYRT_SYS_XATTR_H

#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_ssize_t
#include <tinyrt/types.h>

/* setxattr's flags: fail if the attribute exists, or if it does not. */
#define XATTR_CREATE 1
#define XATTR_REPLACE 2

__TINYRT_BEGIN

int setxattr(const char *path, const char *name, const void *value, size_t size, int flags);
int lsetxattr(const char *path, const char *name, const void *value, size_t size, int flags);
int fsetxattr(int fd, const char *name, const void *value, size_t size, int flags);
ssize_t getxattr(const char *path, const char *name, void *value, size_t size);
ssize_t lgetxattr(const char *path, const char *name, void *value, size_t size);
ssize_t fgetxattr(int fd, const char *name, void *value, size_t size);
/* The names, each with its terminator, one after the other. */
ssize_t listxattr(const char *path, char *list, size_t size);
ssize_t llistxattr(const char *path, char *list, size_t size);
ssize_t flistxattr(int fd, char *list, size_t size);
int removexattr(const char *path, const char *name);
int lremovexattr(const char *path, const char *name);
int fremovexattr(int fd, const char *name);

__TINYRT_END

#endif
