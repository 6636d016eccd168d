// Option parsing in the strict form: scanning stops at the first element
// that is not an option, nothing is reordered, grouped letters come one
// per call, and nothing is ever printed.  Only the first argc elements
// are read: a vector need not end with a null pointer right there.  getopt and getopt_long share
// optind, optarg and optopt but each keeps its own place, so switching
// from one to the other restarts the scan.
#include <getopt.h>
#include <string.h>
#include <unistd.h>

#include "process/internal.h"

extern "C" {
int optind;
char *optarg;
int optopt;
// Programs set it to 0 to keep the messages away; there are none to keep.
int opterr = 1;

char *getopt_scan_pos;
char *const *getopt_saved_argv;
const char *getopt_saved_optstring;
char *getopt_long_scan_pos;
char *const *getopt_long_saved_argv;
const char *getopt_long_saved_optstring;
}

namespace {

// Whether pos points into element, before its terminator.  A position
// left in an earlier element (the usual case: the vector's strings lie in
// ascending order) is turned away without a walk.
bool inside(const char *element, const char *pos)
{
    if (reinterpret_cast<unsigned long>(pos) < reinterpret_cast<unsigned long>(element))
        return false;
    const char *p = element;
    while (p != pos && *p)
        p++;
    return p == pos && *pos;
}

// The element at index, or null at and past the count.
inline char *element_at(int argc, char *const argv[], int index)
{
    return index < argc ? argv[index] : nullptr;
}

// "--name" or "--name=value", by exact name; optind has moved past it.
// Out of line, so that a short option's path keeps a small frame.
[[gnu::noinline]] int long_option(int argc, char *const argv[], char *name, const struct option *longopts,
                                  int *longindex)
{
    const char *end = name;
    while (*end && *end != '=')
        end++;
    const size_t length = static_cast<size_t>(end - name);
    const struct option *record = longopts;
    while (record->name && (strncmp(record->name, name, length) != 0 || record->name[length] != 0))
        record++;
    if (record->name == nullptr)
        return '?';
    if (longindex)
        *longindex = static_cast<int>(record - longopts);

    if (*end == '=') {
        if (record->has_arg == no_argument)
            return '?';
        optarg = const_cast<char *>(end + 1);
    } else if (record->has_arg == required_argument) {
        optarg = element_at(argc, argv, optind);
        if (optarg == nullptr)
            return '?';
        optind++;
    } else if (record->has_arg == optional_argument) {
        // No value given: say so, rather than leave an earlier option's.
        optarg = nullptr;
    }
    if (record->flag) {
        *record->flag = record->val;
        return 0;
    }
    return record->val;
}

// One call of either routine, on that routine's private cells; long
// options only when there is a table (getopt_long's calls).
int next_option(int argc, char *const argv[], const char *optstring, char *&pos,
                char *const *&saved_argv, const char *&saved_optstring,
                const struct option *longopts, int *longindex)
{
    if (optstring != saved_optstring || argv != saved_argv || optind <= 0 || optind > argc) {
        optind = 1;
        pos = nullptr;
        saved_argv = argv;
        saved_optstring = optstring;
    }
    char *element = element_at(argc, argv, optind);
    if (element == nullptr || element[0] != '-' || element[1] == 0)
        return -1;
    if (element[1] == '-') {
        if (element[2] == 0) {
            optind++;
            return -1;
        }
        if (longopts) {
            optind++;
            return long_option(argc, argv, element + 2, longopts, longindex);
        }
    }

    if (pos == nullptr || !inside(element, pos))
        pos = element + 1;
    // Bytes as unsigned values: the letter's look-up is the loop that
    // counts, and no byte needs widening in it.
    const unsigned char letter = static_cast<unsigned char>(*pos++);
    const unsigned char *spec = reinterpret_cast<const unsigned char *>(optstring);
    for (unsigned c = *spec; c != letter && c; c = *++spec)
        ;
    if (letter == ':' || *spec == 0) {
        optopt = letter;
        if (*pos == 0)
            optind++;
        return '?';
    }
    if (spec[1] == ':') {
        if (*pos) {
            optarg = pos;
            optind++;
        } else if (element_at(argc, argv, optind + 1)) {
            optarg = argv[optind + 1];
            optind += 2;
        } else {
            optopt = letter;
            optind++;
            return optstring[0] == ':' ? ':' : '?';
        }
    } else if (*pos == 0) {
        optind++;
    }
    return letter;
}

} // namespace

extern "C" {

int getopt(int argc, char *const argv[], const char *optstring)
{
    return next_option(argc, argv, optstring, getopt_scan_pos, getopt_saved_argv,
                       getopt_saved_optstring, nullptr, nullptr);
}

int getopt_long(int argc, char *const argv[], const char *optstring,
                const struct option *longopts, int *longindex)
{
    return next_option(argc, argv, optstring, getopt_long_scan_pos, getopt_long_saved_argv,
                       getopt_long_saved_optstring, longopts, longindex);
}

} // extern "C"
