// The one locale: setlocale and its kin answer for the C locale alone,
// and nl_langinfo and localeconv give its values.
#include <errno.h>
#include <langinfo.h>
#include <limits.h>
#include <locale.h>
#include <string.h>

// Answers locale queries from fixed tables and one static object, since the C locale is all there
// is to offer. setlocale and newlocale pass names through one shared test. Handles made here point
// to the same object and carry no state; uselocale merely remembers the last one given, and no
// lookup consults it.
struct __tinyrt_locale {
    char unused;
};

namespace {

constinit __tinyrt_locale c_locale{};
constinit locale_t current = LC_GLOBAL_LOCALE;

bool names_c_locale(const char *name)
{
    return !*name || !strcmp(name, "C") || !strcmp(name, "POSIX");
}

// Indexed directly by nl_item, so the order must follow the item constants; the assertion below
// checks only the count.
constexpr const char *langinfo_texts[] = {
    "ISO-8859-1", "%a %b %e %H:%M:%S %Y", "%m/%d/%y", "%H:%M:%S", "%I:%M:%S %p", "AM", "PM",
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
    "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat",
    "January", "February", "March", "April", "May", "June", "July", "August", "September",
    "October", "November", "December",
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
    "", "", "", "", "",  // ERA, ERA_D_FMT, ALT_DIGITS, ERA_D_T_FMT, ERA_T_FMT
    ".", "", "^[yY]", "^[nN]", "-",
};
static_assert(sizeof langinfo_texts / sizeof *langinfo_texts == CRNCYSTR + 1);

// Arrays rather than literals, because lconv's string members are pointers to non-const char.
char point[] = ".";
char empty[] = "";
constinit lconv c_values = {
    point, empty, empty, empty, empty, empty, empty, empty, empty, empty,
    CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX,
    CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX,
};

} // namespace

extern "C" {

char *setlocale(int category, const char *name)
{
    // A null name is a query and passes; "POSIX" and "" pass too, but the answer is still "C".
    if (category < LC_CTYPE || category > LC_ALL || (name && !names_c_locale(name)))
        return nullptr;
    return const_cast<char *>("C");
}

struct lconv *localeconv(void) { return &c_values; }

locale_t newlocale(int mask, const char *name, locale_t)
{
    if (mask & ~LC_ALL_MASK || !name) {
        errno = EINVAL;
        return nullptr;
    }
    if (!names_c_locale(name)) {
        errno = ENOENT;
        return nullptr;
    }
    return &c_locale;
}

// Nothing is allocated, so freelocale has nothing to release.
locale_t duplocale(locale_t) { return &c_locale; }

void freelocale(locale_t) {}

locale_t uselocale(locale_t locale)
{
    const locale_t before = current;
    // A null locale only asks which one is current.
    if (locale)
        current = locale;
    return before;
}

char *nl_langinfo(nl_item item)
{
    if (item < 0 || item > CRNCYSTR)
        return const_cast<char *>("");
    return const_cast<char *>(langinfo_texts[item]);
}

char *nl_langinfo_l(nl_item item, locale_t) { return nl_langinfo(item); }
}
