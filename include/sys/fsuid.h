#ifndef __TINYRT_SYS_FSUID_H
#define __TINYRT_SYS_FSUID_H

#define __TINYRT_NEED_uid_t
#define __TINYRT_NEED_gid_t
#include <tinyrt/types.h>

__TINYRT_BEGIN

/* Return the previous file-system id, whether or not the change was made. */
int setfsuid(uid_t uid);
int setfsgid(gid_t gid);

__TINYRT_END

#endif
