// regerror: the text of a regcomp or regexec result, cut to the caller's
// buffer and always terminated there; the result is the size the whole
// text needs, its terminator included.
#include <regex.h>
#include <string.h>

namespace {

constexpr const char *regex_texts[] = {
    /* 0 */ "Success",
    /* REG_NOMATCH */ "No match",
    /* REG_BADPAT */ "Invalid regular expression",
    /* REG_ECOLLATE */ "Invalid collating element",
    /* REG_ECTYPE */ "Invalid character class name",
    /* REG_EESCAPE */ "Trailing backslash",
    /* REG_ESUBREG */ "Invalid back reference",
    /* REG_EBRACK */ "Unmatched [",
    /* REG_EPAREN */ "Unmatched ( or \\(",
    /* REG_EBRACE */ "Unmatched \\{",
    /* REG_BADBR */ "Invalid content of \\{\\}",
    /* REG_ERANGE */ "Invalid range end",
    /* REG_ESPACE */ "Out of memory or pattern too large",
    /* REG_BADRPT */ "Invalid preceding regular expression",
};
static_assert(sizeof regex_texts / sizeof *regex_texts == REG_BADRPT + 1);

} // namespace

extern "C" size_t regerror(int errcode, const regex_t *, char *errbuf, size_t errbuf_size)
{
    const char *text = errcode >= 0 && errcode <= REG_BADRPT ? regex_texts[errcode] : "Unknown error";
    const size_t n = strlen(text);
    if (errbuf_size) {
        const size_t k = n < errbuf_size ? n : errbuf_size - 1;
        memcpy(errbuf, text, k);
        errbuf[k] = 0;
    }
    return n + 1;
}
