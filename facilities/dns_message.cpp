// DNS messages: names in and out of their wire form, queries, and the
// checked walk over a reply.
#include <string.h>
#include <strings.h>

#include "facilities/dns.h"

namespace dns {
namespace {

// Names are turned from labels to text by expand() and back by encode_name(), and the rest builds
// on these two. make_query() puts a header and an encoded name together; start() compares that
// question with the one in a reply. start() or reopen() has to run before next(), since they set
// the offset and the answer count that next() moves on. follow() does this itself and walks the
// same answers several times.
bool host_byte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

} // namespace

int expand(const unsigned char *message, size_t length, size_t at, char *text, size_t size, bool host_name)
{
    const size_t start = at;
    size_t out = 0, wire = 1, limit = start; // each pointer goes before the last place jumped to
    // Stays -1 until the first pointer, because only the bytes up to and including that pointer
    // belong to the name at start.
    int consumed = -1;
    for (;;) {
        if (at >= length)
            return -1;
        unsigned n = message[at];
        if ((n & 0xc0) == 0xc0) {
            if (at + 1 >= length)
                return -1;
            // The low 14 bits are an offset from the start of the message: c0 0c gives 12.
            size_t target = (n & 0x3f) << 8 | message[at + 1];
            // Each target must lie below the last one, so the offsets keep falling and the loop
            // ends.
            if (target >= limit)
                return -1;
            // A label "www" and then a pointer take 4 + 2 = 6 bytes, however long the name pointed
            // to is.
            if (consumed < 0)
                consumed = static_cast<int>(at + 2 - start);
            limit = at = target;
            continue;
        }
        if (n & 0xc0) // the reserved label types
            return -1;
        if (n == 0)
            break;
        // wire began at 1 for the closing zero byte, so the sum is the name's full uncompressed
        // length, also across pointers.
        if (at + 1 + n > length || (wire += n + 1) > 255)
            return -1;
        // Labels are never empty here, so out is zero only before the first one, which gets no
        // dot.
        if (out) {
            if (out + 1 >= size)
                return -1;
            text[out++] = '.';
        }
        for (unsigned i = 1; i <= n; i++) {
            unsigned char c = message[at + i];
            if (host_name && !host_byte(c))
                return -1;
            bool plain = c > ' ' && c < 0x7f && c != '.' && c != '\\';
            // Using >= keeps one byte free for the final zero. Byte 7 needs four places, as \007.
            if (out + (plain ? 1 : c == '.' || c == '\\' ? 2 : 4) >= size)
                return -1;
            if (plain) {
                text[out++] = c;
            } else if (c == '.' || c == '\\') {
                text[out++] = '\\';
                text[out++] = c;
            } else {
                text[out++] = '\\';
                text[out++] = '0' + c / 100;
                text[out++] = '0' + c / 10 % 10;
                text[out++] = '0' + c % 10;
            }
        }
        at += 1 + n;
    }
    text[out] = 0;
    return consumed >= 0 ? consumed : static_cast<int>(at + 1 - start);
}

// "a.bc" becomes 1 a 2 b c 0, six bytes. Both "" and "." give the root name, a single zero byte.
int encode_name(const char *name, unsigned char *out, size_t room)
{
    size_t used = 0;
    if (name[0] == '.' && name[1] == 0)
        name++;
    while (*name) {
        const char *dot = strchr(name, '.');
        size_t n = dot ? static_cast<size_t>(dot - name) : strlen(name);
        // The second 1 is the closing zero, counted ahead for each label. An n of zero means two
        // dots in a row or a leading dot.
        if (n == 0 || n > 63 || used + 1 + n + 1 > room || used + 1 + n + 1 > 255)
            return -1;
        out[used++] = static_cast<unsigned char>(n);
        memcpy(out + used, name, n);
        used += n;
        name += n;
        if (*name == '.')
            name++;
    }
    if (used + 1 > room)
        return -1;
    out[used++] = 0;
    return static_cast<int>(used);
}

int make_query(const char *name, uint16_t type, uint16_t klass, uint16_t id, unsigned char *out, size_t room)
{
    // Without this check the subtraction in the call to encode_name() could wrap round to a huge
    // room.
    if (room < header_size + 4)
        return -1;
    const unsigned char header[header_size] = {
        static_cast<unsigned char>(id >> 8), static_cast<unsigned char>(id), 1, 0, // recursion desired
        0, 1, 0, 0, 0, 0, 0, 0,
    };
    memcpy(out, header, header_size);
    int n = encode_name(name, out + header_size, room - header_size - 4);
    if (n < 0)
        return -1;
    // n counts the closing zero byte, so type and class follow directly: "a.bc" makes a query of
    // 12 + 6 + 4 = 22 bytes.
    unsigned char *tail = out + header_size + n;
    tail[0] = type >> 8, tail[1] = type & 0xff, tail[2] = klass >> 8, tail[3] = klass & 0xff;
    return static_cast<int>(header_size + n + 4);
}

// The response code is not looked at, so a reply that reports an error can pass; callers read
// rcode() themselves.
bool reply::start(const unsigned char *query, size_t query_length)
{
    if (length < header_size || query_length < header_size)
        return false;
    // the id, the reply bit, the same operation, one question
    if (get16(message) != get16(query) || !(message[2] & 0x80) || (message[2] & 0x78) != (query[2] & 0x78) ||
        get16(message + 4) != 1)
        return false;
    char asked[name_room], told[name_room];
    int n = expand(query, query_length, header_size, asked, sizeof asked, false);
    int m = expand(message, length, header_size, told, sizeof told, false);
    // Letter case does not count in names. The two names may differ in wire length, so type and
    // class are compared from each one's own end.
    if (n < 0 || m < 0 || header_size + m + 4 > length || strcasecmp(asked, told) != 0 ||
        memcmp(query + header_size + n, message + header_size + m, 4) != 0)
        return false;
    at = header_size + m + 4;
    answers = get16(message + 6);
    return true;
}

bool reply::reopen()
{
    char name[name_room];
    // Success here also proves that length is over 12, so the answer count in the header can be
    // read below.
    int n = expand(message, length, header_size, name, sizeof name, false);
    if (n < 0 || header_size + n + 4 > length)
        return false;
    at = header_size + n + 4;
    answers = get16(message + 6);
    return true;
}

bool follow(const unsigned char *message, size_t length, const char *name, uint16_t type, char *canonical,
            record_visitor found, void *context)
{
    size_t n = strlen(name);
    if (n >= name_room)
        return false;
    memcpy(canonical, name, n + 1);
    // expand() writes no final dot, so one left here would make every comparison with an owner
    // fail.
    if (n && canonical[n - 1] == '.')
        canonical[n - 1] = 0;
    reply r = {message, length, 0, 0};
    record rec;
    // Each hop starts again at the first answer, so the CNAME records may come in any order. The
    // ninth pass only makes sure that the chain has ended; a chain that loops is refused there
    // too.
    for (int hop = 0; hop <= 8; hop++) {
        bool moved = false;
        if (!r.reopen())
            return false;
        for (int got; (got = r.next(rec)) != 0;) {
            if (got < 0)
                return false;
            if (rec.type != type_cname || rec.klass != class_in || strcasecmp(rec.owner, canonical) != 0)
                continue;
            char target[name_room];
            int k = expand(message, length, rec.data_at, target, sizeof target, true);
            // The name must fill the record's data exactly; spare bytes make the reply malformed.
            if (k < 0 || static_cast<size_t>(k) != rec.data_length)
                return false;
            if (hop == 8)
                return false; // a chain longer than any server sends
            memcpy(canonical, target, strlen(target) + 1);
            moved = true;
            break;
        }
        if (!moved)
            break;
    }
    // The last pass used up the answers, so the walk is opened once more for the wanted type.
    if (!r.reopen())
        return false;
    for (int got; (got = r.next(rec)) != 0;) {
        if (got < 0)
            return false;
        // A false from the visitor ends the walk and becomes the result. True is also returned
        // when no record matched, so a caller that cares must note the calls in its context.
        if (rec.type == type && rec.klass == class_in && strcasecmp(rec.owner, canonical) == 0 &&
            !found(r, rec, context))
            return false;
    }
    return true;
}

int reply::next(record &r)
{
    if (answers == 0)
        return 0;
    answers--;
    int n = expand(message, length, at, r.owner, sizeof r.owner, false);
    // Ten fixed bytes follow the owner: type, class, a four-byte time to live that is skipped, and
    // the data length.
    if (n < 0 || at + n + 10 > length)
        return -1;
    const unsigned char *fixed = message + at + n;
    r.type = static_cast<uint16_t>(get16(fixed));
    r.klass = static_cast<uint16_t>(get16(fixed + 2));
    r.data_length = get16(fixed + 8);
    r.data_at = at + n + 10;
    if (r.data_at + r.data_length > length)
        return -1;
    // Moves past the data by its stated length, so records of unknown types are stepped over too.
    at = r.data_at + r.data_length;
    return 1;
}

} // namespace dns
