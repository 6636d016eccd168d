// The standard integer readers, each one call of scan_unsigned_n with no
// character limit.  int and long are 32 bits wide here: the 32-bit readers
// keep the low half of the 64-bit value, so overflow wraps and errno is
// never set.
#include <inttypes.h>
#include <stdlib.h>
#include <tinyrt/parse.h>

namespace {
constexpr size_t no_limit = ~static_cast<size_t>(0);
}

extern "C" {

int atoi(const char *s) { return static_cast<int>(scan_unsigned_n(s, nullptr, 10, no_limit)); }

long atol(const char *s) { return static_cast<long>(scan_unsigned_n(s, nullptr, 10, no_limit)); }

long long atoll(const char *s) { return static_cast<long long>(scan_unsigned_n(s, nullptr, 10, no_limit)); }

long strtol(const char *s, char **end, int base)
{
    return static_cast<long>(scan_unsigned_n(s, end, base, no_limit));
}

unsigned long strtoul(const char *s, char **end, int base)
{
    return static_cast<unsigned long>(scan_unsigned_n(s, end, base, no_limit));
}

long long strtoll(const char *s, char **end, int base)
{
    return static_cast<long long>(scan_unsigned_n(s, end, base, no_limit));
}

unsigned long long strtoull(const char *s, char **end, int base) { return scan_unsigned_n(s, end, base, no_limit); }

intmax_t strtoimax(const char *s, char **end, int base)
{
    return static_cast<intmax_t>(scan_unsigned_n(s, end, base, no_limit));
}

uintmax_t strtoumax(const char *s, char **end, int base) { return scan_unsigned_n(s, end, base, no_limit); }

} // extern "C"
