// regerror: the text of a regcomp or regexec result, cut to the caller's
// buffer and always terminated there; the result is the size the whole
// text needs, its terminator included.
#include <regex.h>
#include <stdio.h>

namespace {

// The texts one after another, each ended by its terminator, in the order
// of the codes from 0; then the text of every other code.  One string
// holds them where a table of pointers would add a word each.
constexpr char regex_texts[] = "Success\0"
                               "No match\0"                             // REG_NOMATCH
                               "Invalid regular expression\0"           // REG_BADPAT
                               "Invalid collating element\0"            // REG_ECOLLATE
                               "Invalid character class name\0"         // REG_ECTYPE
                               "Trailing backslash\0"                   // REG_EESCAPE
                               "Invalid back reference\0"               // REG_ESUBREG
                               "Unmatched [\0"                          // REG_EBRACK
                               "Unmatched ( or \\(\0"                   // REG_EPAREN
                               "Unmatched \\{\0"                        // REG_EBRACE
                               "Invalid content of \\{\\}\0"            // REG_BADBR
                               "Invalid range end\0"                    // REG_ERANGE
                               "Out of memory or pattern too large\0"   // REG_ESPACE
                               "Invalid preceding regular expression\0" // REG_BADRPT
                               "Unknown error";

constexpr int terminators()
{
    int n = 0;
    for (char c : regex_texts)
        n += c == 0;
    return n;
}
static_assert(terminators() == REG_BADRPT + 2, "one text a code, and one for the rest");

} // namespace

extern "C" size_t regerror(int errcode, const regex_t *, char *errbuf, size_t errbuf_size)
{
    const char *text = regex_texts;
    // Past as many terminators as the code's number.
    for (unsigned i = unsigned(errcode) <= REG_BADRPT ? unsigned(errcode) : REG_BADRPT + 1; i;)
        i -= !*text++;
    // snprintf cuts and terminates just as regerror must, and counts the
    // whole text.
    return size_t(snprintf(errbuf, errbuf_size, "%s", text)) + 1;
}
