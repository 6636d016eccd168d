// The process services' interface inside the library: the environment's
// core routine and the cells that the environment, option parsing and
// the pseudo-random generator keep.  They have C linkage, so that they
// keep fixed, plain names in the image that white-box tests can declare.
#ifndef TINYRT_PROCESS_INTERNAL_H
#define TINYRT_PROCESS_INTERNAL_H

#include <stddef.h>

#include "startup/hidden.h"

extern "C" {

// Installs string, a heap copy of NAME=value that it takes over: replaces
// the first entry whose first match_length bytes are string's (when
// overwrite is not 0) or appends it.  0, or -1 when no memory was left;
// the string is freed when it is not installed.
TINYRT_HIDDEN int env_install(char *string, size_t match_length, int overwrite);

// The vector the library allocated for the environment, its capacity in
// pointer slots, and the empty vector clearenv leaves.
extern char **env_heap_vector;
extern unsigned env_heap_slots;
TINYRT_HIDDEN extern char *env_empty_vector[1];

// Where getopt and getopt_long are inside the current element, and the
// vector and option string of their last restart; one set each.
TINYRT_HIDDEN extern char *getopt_scan_pos;
TINYRT_HIDDEN extern char *const *getopt_saved_argv;
TINYRT_HIDDEN extern const char *getopt_saved_optstring;
TINYRT_HIDDEN extern char *getopt_long_scan_pos;
TINYRT_HIDDEN extern char *const *getopt_long_saved_argv;
TINYRT_HIDDEN extern const char *getopt_long_saved_optstring;

// The generator's 48-bit state, least significant 16 bits first, and the
// copy seed48 returns.
extern unsigned short rand48_state[3];
TINYRT_HIDDEN extern unsigned short seed48_previous[3];
}

#endif
