#ifndef __TINYRT_SYS_UTSNAME_H
#define __TINYRT_SYS_UTSNAME_H

#include <tinyrt/header.h>

/* The kernel's system-name record: six NUL-terminated 65-byte fields. */
struct utsname {
    char sysname[65];
    char nodename[65];
    char release[65];
    char version[65];
    char machine[65];
    char domainname[65];
};

__TINYRT_BEGIN

int uname(struct utsname *name);

__TINYRT_END

#endif
