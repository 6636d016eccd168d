// The mark of a name that the library's files share and no program links
// against: its declaration carries TINYRT_HIDDEN, and the image link
// makes it local, so it stays out of the exported set (and out of
// tools/internal-names).  Assembly says `.hidden NAME` instead.
#ifndef TINYRT_STARTUP_HIDDEN_H
#define TINYRT_STARTUP_HIDDEN_H

#define TINYRT_HIDDEN [[gnu::visibility("hidden")]]

#endif
