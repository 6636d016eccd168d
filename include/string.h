#ifndef __TINYRT_STRING_H
#define __TINYRT_STRING_H

#define __TINYRT_NEED_NULL
#define __TINYRT_NEED_size_t
#include <tinyrt/types.h>

__TINYRT_BEGIN

/* Memory blocks. */

/* Strings. */

/* Error and signal texts. */

__TINYRT_END

#endif
