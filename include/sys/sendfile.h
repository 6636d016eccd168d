#ifndef __TINYRT_SYS_SENDFILE_H
#define __TINYRT_SYS_SENDFILE_H

#define __TINYRT_NEED_size_t
#define __TINYRT_NEED_ssize_t
#define __TINYRT_NEED_off_t
#include <tinyrt/types.h>

__TINYRT_BEGIN

/* With a non-null offset, reads from *offset and advances it, leaving the
   file position of in_fd alone. */
ssize_t sendfile(int out_fd, int in_fd, off_t *offset, size_t count);

__TINYRT_END

#endif
