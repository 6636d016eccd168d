// Option parsing in the strict form: scanning stops at the first element
// that is not an option, nothing is reordered, grouped letters come one
// per call, and nothing is ever printed.  getopt and getopt_long share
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

char *getopt_scan_pos;
char *const *getopt_saved_argv;
const char *getopt_saved_optstring;
char *getopt_long_scan_pos;
char *const *getopt_long_saved_argv;
const char *getopt_long_saved_optstring;
}

namespace {

// One routine's private cells.
struct scan_cells {
    char *&pos;
    char *const *&saved_argv;
    const char *&saved_optstring;
};

// The start of every call: restarts when the vector or the option string
// changed or optind is out of range; returns the current element, or null
// when it is not an option (the end, a non-option, a lone "-").
char *option_element(int argc, char *const argv[], const char *optstring, const scan_cells &cells)
{
    if (optstring != cells.saved_optstring || argv != cells.saved_argv || optind <= 0 || optind > argc) {
        optind = 1;
        cells.pos = nullptr;
        cells.saved_argv = argv;
        cells.saved_optstring = optstring;
    }
    char *element = argv[optind];
    if (element == nullptr || element[0] != '-' || element[1] == 0)
        return nullptr;
    return element;
}

// The next letter of a short-option element.
int next_letter(char *const argv[], const char *optstring, char *element, char *&pos)
{
    const unsigned long at = reinterpret_cast<unsigned long>(pos);
    const unsigned long start = reinterpret_cast<unsigned long>(element);
    if (pos == nullptr || at < start || at >= start + strlen(element))
        pos = element + 1;

    const char letter = *pos++;
    const char *spec = letter == ':' ? nullptr : strchr(optstring, letter);
    if (spec == nullptr) {
        optopt = letter;
        if (*pos == 0)
            optind++;
        return '?';
    }
    if (spec[1] == ':') {
        if (*pos) {
            optarg = pos;
            optind++;
        } else if (argv[optind + 1]) {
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

// "--name" or "--name=value", by exact name; optind has moved past it.
int long_option(char *const argv[], char *name, const struct option *longopts, int *longindex)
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
        optarg = argv[optind];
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

} // namespace

extern "C" {

int getopt(int argc, char *const argv[], const char *optstring)
{
    const scan_cells cells{getopt_scan_pos, getopt_saved_argv, getopt_saved_optstring};
    char *element = option_element(argc, argv, optstring, cells);
    if (element == nullptr)
        return -1;
    if (strcmp(element, "--") == 0) {
        optind++;
        return -1;
    }
    return next_letter(argv, optstring, element, cells.pos);
}

int getopt_long(int argc, char *const argv[], const char *optstring,
                const struct option *longopts, int *longindex)
{
    const scan_cells cells{getopt_long_scan_pos, getopt_long_saved_argv, getopt_long_saved_optstring};
    char *element = option_element(argc, argv, optstring, cells);
    if (element == nullptr)
        return -1;
    if (element[1] == '-') {
        optind++;
        if (element[2] == 0)
            return -1;
        return long_option(argv, element + 2, longopts, longindex);
    }
    return next_letter(argv, optstring, element, cells.pos);
}

} // extern "C"
