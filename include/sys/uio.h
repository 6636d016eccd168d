/*
 * Declares reads and writes that spread one transfer over several buffers, in array order.
 */
#ifndef __TINYRT_SYS_UIO_H
#define __TINYRT_SYS_UIO_H

#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_ssize_t
#define __TINYRT_NEED_struct_iovec
#include <tinyrt/types.h>

/* The most buffers the kernel takes in one call. */
#define UIO_MAXIOV 1024
#ifndef UIO_FASTIOV
#define UIO_FASTIOV 8
#endif

__TINYRT_BEGIN

ssize_t readv(int fd, const struct iovec *vector, int count);
ssize_t writev(int fd, const struct iovec *vector, int count);

__TINYRT_END

#endif
