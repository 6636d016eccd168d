// DNS messages (RFC 1035): queries built, replies checked and walked, and
// the resolver that sends a query to the servers of /etc/resolv.conf.
// Every offset is checked against the message's length before it is
// read; compression pointers must point back, so no name can loop.
#ifndef TINYRT_FACILITIES_DNS_H
#define TINYRT_FACILITIES_DNS_H

#include <stddef.h>
#include <stdint.h>
#include <netinet/in.h>

#include "startup/hidden.h"

namespace dns {

constexpr uint16_t type_a = 1, type_cname = 5, type_ptr = 12, type_aaaa = 28, class_in = 1;
constexpr size_t header_size = 12, name_room = 256, udp_size = 512, tcp_size = 65535;
constexpr int rcode_nxdomain = 3;

inline unsigned get16(const unsigned char *p) { return p[0] << 8 | p[1]; }

// The name at AT in MESSAGE of LENGTH bytes, as text without a final
// dot, into TEXT (name_room bytes).  Returns the bytes the name takes at
// AT, or -1 for a name that leaves the message, points forward, or is
// longer than a name may be.  With HOST_NAME, a label that holds a byte
// other than a letter, digit, '-' or '_' is refused too; otherwise such
// bytes, '.' and '\' are written as \DDD or \c.
TINYRT_HIDDEN int expand(const unsigned char *message, size_t length, size_t at, char *text, size_t size,
                         bool host_name);

// The name's labels at OUT, at most ROOM bytes; returns their length or
// -1 for a name that is empty inside, has a label over 63 bytes or is
// over 255 bytes in all.  A final dot is allowed.
TINYRT_HIDDEN int encode_name(const char *name, unsigned char *out, size_t room);

// A query of one question; returns its length or -1.
TINYRT_HIDDEN int make_query(const char *name, uint16_t type, uint16_t klass, uint16_t id, unsigned char *out,
                             size_t room);

// One resource record of a reply, as walk() gives it.
struct record {
    char owner[name_room];
    uint16_t type, klass;
    size_t data_at, data_length; // inside the message
};

// The walk over a reply's answer records.  start() checks the header
// and the question against QUERY (id, a reply bit, one question, the
// same name, type and class); next() gives one record after another.
// Any fault makes the whole reply unusable.
struct reply {
    const unsigned char *message;
    size_t length, at;
    unsigned answers;

    TINYRT_HIDDEN bool start(const unsigned char *query, size_t query_length);
    // The same walk over a reply start() has checked already.
    TINYRT_HIDDEN bool reopen();
    // 1 with a record, 0 at the end, -1 for a malformed record.
    TINYRT_HIDDEN int next(record &r);
    int rcode() const { return message[3] & 15; }
    bool truncated() const { return message[2] & 2; }
};

// The name at the end of the chain of CNAME records that starts at NAME
// (at most 8 of them), into CANONICAL, then FOUND called with each record
// of TYPE that this name owns.  False for a malformed reply.
using record_visitor = bool (*)(const reply &r, const record &rec, void *context);
TINYRT_HIDDEN bool follow(const unsigned char *message, size_t length, const char *name, uint16_t type,
                          char *canonical, record_visitor found, void *context);

// The outcome of a resolution, as h_errno tells it.
enum outcome { found = 0, not_found = 1, try_again = 2, no_recovery = 3, no_data = 4 };

// Sends QUERY to the servers, one after another, each try within the
// time-out; a reply that came back cut is asked again over TCP.  The
// reply goes to ANSWER (of ROOM bytes); its length in LENGTH.
TINYRT_HIDDEN outcome exchange(const unsigned char *query, size_t query_length, unsigned char *answer,
                               size_t room, size_t &length);

// NAME of TYPE through the search list of resolv.conf (res_search's
// rules): each name tried is passed to EACH with its reply; EACH returns
// true when the reply answers.  Gives the outcome of the last name tried.
using answer_check = bool (*)(const unsigned char *reply, size_t length, const char *name, void *context);
TINYRT_HIDDEN outcome search(const char *name, uint16_t type, answer_check each, void *context);

// One query for exactly NAME: a reply with records (found), NXDOMAIN
// (not_found), no records of the type (no_data), or a failure.
TINYRT_HIDDEN outcome query(const char *name, uint16_t type, uint16_t klass, unsigned char *answer,
                            size_t room, size_t &length);

} // namespace dns

// The port the resolver sends to, 53.  A test points it at a server of
// its own on the loopback address.
extern "C" unsigned short resolver_port;

#endif
