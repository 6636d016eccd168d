#ifndef __TINYRT_GETOPT_H
#define __TINYRT_GETOPT_H

/* getopt and its cells. */
#include <unistd.h>

#define no_argument 0
#define required_argument 1
#define optional_argument 2

__TINYRT_BEGIN

struct option {
    const char *name;
    int has_arg;
    int *flag;
    int val;
};

/* getopt, and --name or --name=value matched by the exact name in the
   table that ends with a null name: the record's val, or 0 after storing
   val through flag when flag is not null.  An optional_argument option
   given without "=value" sets optarg to null. */
int getopt_long(int argc, char *const argv[], const char *optstring,
                const struct option *longopts, int *longindex);
/* getopt_long, where a single '-' starts a long option too ("-name"),
   unless the element is "-x" for an option letter x, or names no long
   option but starts with an option letter. */
int getopt_long_only(int argc, char *const argv[], const char *optstring,
                     const struct option *longopts, int *longindex);

__TINYRT_END

#endif
