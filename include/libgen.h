#ifndef __TINYRT_LIBGEN_H
#define __TINYRT_LIBGEN_H

#include <tinyrt/header.h>

__TINYRT_BEGIN

/* The POSIX forms: both may cut trailing slashes off the path they are
   given, in place, and return either a part of it or a static "." (for a
   null or empty path, and for dirname of a name without a slash). */
char *basename(char *path);
char *dirname(char *path);

__TINYRT_END

#endif
