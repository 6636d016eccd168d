// The process services' interface inside the library: the cells that
// the environment, option parsing and the pseudo-random generator keep.
// They have C linkage, so that they keep fixed, plain names in the image
// that white-box tests can declare.
#ifndef TINYRT_PROCESS_INTERNAL_H
#define TINYRT_PROCESS_INTERNAL_H

#include <stddef.h>

#include "startup/hidden.h"

extern "C" {

// The vector the library allocated for the environment, its capacity in
// pointer slots, and the empty vector clearenv leaves.
extern char **env_heap_vector;
extern unsigned env_heap_slots;
TINYRT_HIDDEN extern char *env_empty_vector[1];

// The option parsers' place inside a group of letters: the next letter,
// or null, and the vector and index of the element it is in.
TINYRT_HIDDEN extern char *getopt_place;
TINYRT_HIDDEN extern char *const *getopt_place_argv;
TINYRT_HIDDEN extern int getopt_place_index;

// The generator's 48-bit state, least significant 16 bits first, and the
// copy seed48 returns.
extern unsigned short rand48_state[3];
TINYRT_HIDDEN extern unsigned short seed48_previous[3];
}

#endif
