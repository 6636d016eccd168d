// Texts that more than one table points to, defined once.
#ifndef TINYRT_STRING_SHARED_TEXTS_H
#define TINYRT_STRING_SHARED_TEXTS_H

namespace shared_texts {
// Error 32 and signal 13.
extern const char broken_pipe[];
}

#endif
