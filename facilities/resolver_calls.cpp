// The resolver's own calls (resolv.h) on the same code as getaddrinfo's.
#include <netdb.h>
#include <resolv.h>
#include <stdlib.h>
#include <string.h>
#include <sys/random.h>

#include "facilities/dns.h"

namespace {

struct copy_context {
    unsigned char *answer;
    int room, length;
};

bool keep_reply(const unsigned char *reply, size_t length, const char *, void *context)
{
    auto &c = *static_cast<copy_context *>(context);
    c.length = static_cast<int>(length);
    memcpy(c.answer, reply, length < static_cast<size_t>(c.room) ? length : c.room);
    return true;
}

int fail(dns::outcome o)
{
    h_errno = o;
    return -1;
}

} // namespace

extern "C" {

int res_init(void) { return 0; }

int res_query(const char *dname, int klass, int type, unsigned char *answer, int anslen)
{
    auto *reply = static_cast<unsigned char *>(malloc(dns::tcp_size));
    if (!reply || anslen < 0)
        return free(reply), fail(dns::no_recovery);
    size_t length = 0;
    dns::outcome o = dns::query(dname, type, klass, reply, dns::tcp_size, length);
    if (o == dns::found)
        memcpy(answer, reply, length < static_cast<size_t>(anslen) ? length : anslen);
    free(reply);
    return o == dns::found ? static_cast<int>(length) : fail(o);
}

int res_search(const char *dname, int klass, int type, unsigned char *answer, int anslen)
{
    if (klass != dns::class_in || anslen < 0)
        return res_query(dname, klass, type, answer, anslen);
    copy_context c = {answer, anslen, 0};
    dns::outcome o = dns::search(dname, type, keep_reply, &c);
    return o == dns::found ? c.length : fail(o);
}

int res_mkquery(int op, const char *dname, int klass, int type, const unsigned char *, int, const unsigned char *,
                unsigned char *buf, int buflen)
{
    uint16_t id;
    if (op != 0 || buflen < 0 || getrandom(&id, sizeof id, 0) != sizeof id)
        return -1;
    return dns::make_query(dname, type, klass, id, buf, buflen);
}

int dn_expand(const unsigned char *msg, const unsigned char *eom, const unsigned char *comp_dn, char *exp_dn,
              int length)
{
    if (comp_dn < msg || comp_dn >= eom || length <= 0)
        return -1;
    return dns::expand(msg, eom - msg, comp_dn - msg, exp_dn, length, false);
}

int dn_skipname(const unsigned char *comp_dn, const unsigned char *eom)
{
    const unsigned char *p = comp_dn;
    while (p < eom) {
        unsigned n = *p;
        if ((n & 0xc0) == 0xc0)
            return p + 2 <= eom ? static_cast<int>(p + 2 - comp_dn) : -1;
        if (n & 0xc0)
            return -1;
        p += 1 + n;
        if (n == 0)
            return p <= eom ? static_cast<int>(p - comp_dn) : -1;
    }
    return -1;
}

int dn_comp(const char *exp_dn, unsigned char *comp_dn, int length, unsigned char **, unsigned char **)
{
    return length < 0 ? -1 : dns::encode_name(exp_dn, comp_dn, length);
}

} // extern "C"
