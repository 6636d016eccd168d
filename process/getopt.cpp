// Option parsing.  Elements are never reordered: scanning stops at the
// first element that is not an option, or, with a leading '-' in the
// option string, hands each such element back as option 1.  Grouped
// letters come one per call, and nothing is ever printed.  Only the first
// argc elements are read: a vector need not end with a null pointer right
// there.
//
// optind says where the scan goes on.  The place inside a group of
// letters is kept only for the element it was in, of the vector it was
// in: a scan that goes on from where it stopped continues the group, any
// other starts the element at its first letter.  optind 0 starts afresh.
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

char *getopt_place;
char *const *getopt_place_argv;
int getopt_place_index;
}

namespace {

// Whether pos points into element, before its terminator.
bool inside(const char *element, const char *pos)
{
    if (reinterpret_cast<unsigned long>(pos) <= reinterpret_cast<unsigned long>(element))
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

// The option string's letters, after a leading '+' or '-' (the scan's
// mode), and the result for a missing argument, chosen by a ':' after it.
struct letters {
    const char *spec;
    char mode;
    int missing;
};

letters read_optstring(const char *optstring)
{
    letters l{optstring, 0, '?'};
    if (*l.spec == '+' || *l.spec == '-')
        l.mode = *l.spec++;
    if (*l.spec == ':')
        l.missing = ':';
    return l;
}

// The letter's place in the option string, or null; ':' is never a letter.
const char *find_letter(const char *spec, unsigned char letter)
{
    if (letter == ':')
        return nullptr;
    const unsigned char *s = reinterpret_cast<const unsigned char *>(spec);
    for (unsigned c = *s; c != letter; c = *++s)
        if (c == 0)
            return nullptr;
    return reinterpret_cast<const char *>(s);
}

// The record named by the text at name up to '=' or its end, in full; *end
// is where the name stops.  Null when none is.
const struct option *find_long(const struct option *longopts, const char *name, const char **end)
{
    const char *e = name;
    while (*e && *e != '=')
        e++;
    *end = e;
    const size_t length = static_cast<size_t>(e - name);
    const struct option *record = longopts;
    while (record->name && (strncmp(record->name, name, length) != 0 || record->name[length] != 0))
        record++;
    return record->name ? record : nullptr;
}

// The option of record, whose name ends at end ('=' and its value, or
// nothing); optind has moved past its element.  Out of line, so that a
// short option's path keeps a small frame.
[[gnu::noinline]] int long_option(int argc, char *const argv[], const struct option *longopts,
                                  const struct option *record, const char *end, int *longindex,
                                  int missing)
{
    if (longindex)
        *longindex = static_cast<int>(record - longopts);
    if (*end == '=') {
        if (record->has_arg == no_argument)
            return '?';
        optarg = const_cast<char *>(end + 1);
    } else if (record->has_arg == required_argument) {
        optarg = element_at(argc, argv, optind);
        if (optarg == nullptr) {
            optopt = record->val;
            return missing;
        }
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

// One call of any of the three routines; long options only when there is
// a table, and after a single '-' too when long_only is set.
int next_option(int argc, char *const argv[], const char *optstring,
                const struct option *longopts, int *longindex, bool long_only)
{
    if (optind <= 0) {
        optind = 1;
        getopt_place = nullptr;
    }
    const letters l = read_optstring(optstring);
    char *element = element_at(argc, argv, optind);
    char *place = getopt_place;
    getopt_place = nullptr;
    if (place && (argv != getopt_place_argv || optind != getopt_place_index || !element ||
                  !inside(element, place)))
        place = nullptr;

    if (place == nullptr) {
        if (element == nullptr)
            return -1;
        if (element[0] != '-' || element[1] == 0) {
            if (l.mode != '-')
                return -1;
            optarg = element;
            optind++;
            return 1;
        }
        if (element[1] == '-' && element[2] == 0) {
            optind++;
            return -1;
        }
        // After a single '-' (getopt_long_only), "-x" is the letter x
        // whenever x is an option, and so is a longer element that names
        // no long option but starts with one.
        const bool dashes = element[1] == '-';
        const bool letter = !dashes && find_letter(l.spec, static_cast<unsigned char>(element[1]));
        if (longopts && (dashes || long_only) && (!letter || element[2])) {
            const char *end;
            const struct option *record = find_long(longopts, element + 1 + dashes, &end);
            if (record || !letter) {
                optind++;
                if (record == nullptr)
                    return '?';
                return long_option(argc, argv, longopts, record, end, longindex, l.missing);
            }
        }
        place = element + 1;
    }

    const unsigned char letter = static_cast<unsigned char>(*place++);
    const char *spec = find_letter(l.spec, letter);
    int result = letter;
    if (spec == nullptr) {
        optopt = letter;
        result = '?';
    } else if (spec[1] == ':') {
        if (*place) {
            optarg = place;
        } else if (spec[2] == ':') {
            // An optional argument is only ever attached to its letter.
            optarg = nullptr;
        } else if (element_at(argc, argv, optind + 1)) {
            optarg = argv[++optind];
        } else {
            optopt = letter;
            result = l.missing;
        }
        place = nullptr;
    }
    if (place && *place) {
        getopt_place = place;
        getopt_place_argv = argv;
        getopt_place_index = optind;
    } else {
        optind++;
    }
    return result;
}

} // namespace

extern "C" {

int getopt(int argc, char *const argv[], const char *optstring)
{
    return next_option(argc, argv, optstring, nullptr, nullptr, false);
}

int getopt_long(int argc, char *const argv[], const char *optstring,
                const struct option *longopts, int *longindex)
{
    return next_option(argc, argv, optstring, longopts, longindex, false);
}

int getopt_long_only(int argc, char *const argv[], const char *optstring,
                     const struct option *longopts, int *longindex)
{
    return next_option(argc, argv, optstring, longopts, longindex, true);
}

} // extern "C"
