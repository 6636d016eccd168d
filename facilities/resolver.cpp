// The resolver: /etc/resolv.conf read on each call, queries to its
// servers over UDP (TCP for a reply that came back cut), res_search's
// rules for the search list.  Query ids and source ports come from
// getrandom; a reply is taken only from the server asked (a connected
// socket) and only when its id and question are the query's.
#include <arpa/inet.h>
#include <errno.h>
#include <poll.h>
#include <stdlib.h>
#include <string.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include "facilities/dns.h"
#include "facilities/system_file.h"

unsigned short resolver_port = 53;

namespace dns {
namespace {

constexpr int most_servers = 3, most_domains = 6;

union server_address {
    sockaddr plain;
    sockaddr_in v4;
    sockaddr_in6 v6;
};

struct config {
    server_address servers[most_servers];
    int server_count;
    char domains[256];   // the search list, each domain ended by a zero
    int domain_count;
    int ndots, timeout, attempts;
};

unsigned number_at_most(const char *s, unsigned most)
{
    unsigned v = 0;
    for (; *s >= '0' && *s <= '9'; s++)
        if ((v = v * 10 + (*s - '0')) > most)
            v = most;
    return v;
}

void set_domains(config &c, char **word, int count)
{
    size_t used = 0;
    c.domain_count = 0;
    for (int i = 0; i < count && c.domain_count < most_domains; i++) {
        size_t n = strlen(word[i]);
        if (n && word[i][n - 1] == '.')
            n--;
        if (n == 0 || used + n + 1 > sizeof c.domains)
            continue;
        memcpy(c.domains + used, word[i], n);
        c.domains[used + n] = 0;
        used += n + 1;
        c.domain_count++;
    }
}

void read_config(config &c)
{
    c.server_count = 0;
    c.domain_count = -1; // none named yet
    c.ndots = 1, c.timeout = 5, c.attempts = 2;
    system_file f;
    if (system_file_open(f, "resolv.conf", 0, nullptr) == 0) {
        size_t length;
        while (char *line = system_file_line(f, length)) {
            char *word[1 + most_domains];
            int n = split_words(line, word, 1 + most_domains);
            if (n < 2)
                continue;
            if (strcmp(word[0], "nameserver") == 0 && c.server_count < most_servers) {
                server_address &s = c.servers[c.server_count];
                memset(&s, 0, sizeof s);
                if (inet_pton(AF_INET, word[1], &s.v4.sin_addr) == 1) {
                    s.v4.sin_family = AF_INET;
                    s.v4.sin_port = htons(resolver_port);
                    c.server_count++;
                } else if (inet_pton(AF_INET6, word[1], &s.v6.sin6_addr) == 1) {
                    s.v6.sin6_family = AF_INET6;
                    s.v6.sin6_port = htons(resolver_port);
                    c.server_count++;
                }
            } else if (strcmp(word[0], "search") == 0 || strcmp(word[0], "domain") == 0) {
                set_domains(c, word + 1, strcmp(word[0], "domain") == 0 ? 1 : n - 1);
            } else if (strcmp(word[0], "options") == 0) {
                for (int i = 1; i < n; i++) {
                    if (strncmp(word[i], "ndots:", 6) == 0)
                        c.ndots = number_at_most(word[i] + 6, 15);
                    else if (strncmp(word[i], "timeout:", 8) == 0)
                        c.timeout = number_at_most(word[i] + 8, 30);
                    else if (strncmp(word[i], "attempts:", 9) == 0)
                        c.attempts = number_at_most(word[i] + 9, 5);
                }
            }
        }
        system_file_close(f);
    }
    if (c.timeout < 1)
        c.timeout = 1;
    if (c.attempts < 1)
        c.attempts = 1;
    if (c.server_count == 0) {
        // none named: the local host's server
        memset(&c.servers[0], 0, sizeof c.servers[0]);
        c.servers[0].v4.sin_family = AF_INET;
        c.servers[0].v4.sin_port = htons(resolver_port);
        c.servers[0].v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        c.server_count = 1;
    }
    if (c.domain_count < 0) {
        // none named: the domain of the host's own name
        utsname u;
        char *dot = uname(&u) == 0 ? strchr(u.nodename, '.') : nullptr;
        char *one[] = {dot ? dot + 1 : nullptr};
        c.domain_count = 0;
        if (dot && dot[1])
            set_domains(c, one, 1);
    }
}

long now_ms()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000L + t.tv_nsec / 1000000;
}

// Waits until FD can be read (or written) or DEADLINE passes.
bool wait_for(int fd, short events, long deadline)
{
    for (;;) {
        long left = deadline - now_ms();
        if (left <= 0)
            return false;
        pollfd p = {fd, events, 0};
        int n = poll(&p, 1, static_cast<int>(left));
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

void bind_random_port(int fd, int family)
{
    for (int i = 0; i < 8; i++) {
        unsigned short r;
        if (getrandom(&r, sizeof r, 0) != sizeof r)
            return;
        server_address a;
        memset(&a, 0, sizeof a);
        a.plain.sa_family = family;
        a.v4.sin_port = htons(1024 + r % (65536 - 1024)); // the same place in both records
        if (bind(fd, &a.plain, family == AF_INET ? sizeof a.v4 : sizeof a.v6) == 0)
            return;
    }
}

// One message out or in, through sendmsg and recvmsg: tracing the
// address-less sendto of send() takes qemu-user down.
ssize_t message_io(int fd, const void *bytes, size_t n, int flags, bool sending)
{
    iovec v = {const_cast<void *>(bytes), n};
    msghdr m = {nullptr, 0, &v, 1, nullptr, 0, 0};
    return sending ? sendmsg(fd, &m, flags | MSG_NOSIGNAL) : recvmsg(fd, &m, flags);
}

socklen_t size_of(const server_address &s) { return s.plain.sa_family == AF_INET ? sizeof s.v4 : sizeof s.v6; }

enum class heard { reply, silence, refused };

heard ask_udp(const server_address &server, const unsigned char *query, size_t query_length, unsigned char *answer,
              size_t &length, long deadline)
{
    int fd = socket(server.plain.sa_family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return heard::refused;
    heard result = heard::refused;
    bind_random_port(fd, server.plain.sa_family);
    if (connect(fd, &server.plain, size_of(server)) == 0 && message_io(fd, query, query_length, 0, true) == static_cast<ssize_t>(query_length)) {
        result = heard::silence;
        while (wait_for(fd, POLLIN, deadline)) {
            ssize_t n = message_io(fd, answer, udp_size, MSG_TRUNC, false);
            if (n < 0) {
                if (errno == EAGAIN || errno == EINTR)
                    continue;
                result = heard::refused; // nothing listens there
                break;
            }
            reply r = {answer, static_cast<size_t>(n), 0, 0};
            // A longer datagram than asked for, or one that is not the
            // reply to this query, is passed over: the real one may follow.
            if (static_cast<size_t>(n) > udp_size || !r.start(query, query_length))
                continue;
            length = n;
            result = heard::reply;
            break;
        }
    }
    close(fd);
    return result;
}

bool transfer(int fd, unsigned char *bytes, size_t n, bool sending, long deadline)
{
    for (size_t done = 0; done < n;) {
        if (!wait_for(fd, sending ? POLLOUT : POLLIN, deadline))
            return false;
        ssize_t k = message_io(fd, bytes + done, n - done, 0, sending);
        if (k < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (k <= 0)
            return false;
        done += k;
    }
    return true;
}

heard ask_tcp(const server_address &server, const unsigned char *query, size_t query_length, unsigned char *answer,
              size_t room, size_t &length, long deadline)
{
    int fd = socket(server.plain.sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return heard::refused;
    heard result = heard::refused;
    unsigned char prefix[2 + udp_size];
    prefix[0] = query_length >> 8, prefix[1] = query_length & 0xff;
    memcpy(prefix + 2, query, query_length);
    if (connect(fd, &server.plain, size_of(server)) == 0 || errno == EINPROGRESS) {
        int error = 0;
        socklen_t size = sizeof error;
        if (wait_for(fd, POLLOUT, deadline) && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && !error &&
            transfer(fd, prefix, 2 + query_length, true, deadline) && transfer(fd, prefix, 2, false, deadline)) {
            size_t n = get16(prefix);
            reply r = {answer, n, 0, 0};
            if (n <= room && transfer(fd, answer, n, false, deadline) && r.start(query, query_length)) {
                length = n;
                result = heard::reply;
            }
        } else if (!error) {
            result = heard::silence;
        }
    }
    close(fd);
    return result;
}

config settings;
bool settings_read; // by search(), for the queries it makes

} // namespace

outcome exchange(const unsigned char *query, size_t query_length, unsigned char *answer, size_t room,
                 size_t &length)
{
    config &c = settings;
    if (!settings_read)
        read_config(c);
    outcome result = try_again;
    for (int attempt = 0; attempt < c.attempts; attempt++) {
        for (int i = 0; i < c.server_count; i++) {
            long deadline = now_ms() + c.timeout * 1000L;
            if (ask_udp(c.servers[i], query, query_length, answer, length, deadline) != heard::reply)
                continue;
            reply r = {answer, length, 0, 0};
            if (r.truncated() && (ask_tcp(c.servers[i], query, query_length, answer, room, length,
                                          now_ms() + c.timeout * 1000L) != heard::reply))
                continue;
            r.length = length;
            int code = r.rcode();
            if (code == 0 || code == rcode_nxdomain)
                return found;
            // a server that failed or refused: ask the next
            result = code == 2 ? try_again : no_recovery;
        }
    }
    return result;
}

outcome query(const char *name, uint16_t type, uint16_t klass, unsigned char *answer, size_t room, size_t &length)
{
    unsigned char ask[udp_size];
    uint16_t id;
    if (getrandom(&id, sizeof id, 0) != sizeof id)
        return no_recovery;
    int n = make_query(name, type, klass, id, ask, sizeof ask);
    if (n < 0)
        return not_found; // no name of that form can exist
    outcome o = exchange(ask, n, answer, room, length);
    if (o != found)
        return o;
    reply r = {answer, length, 0, 0};
    if (r.rcode() == rcode_nxdomain)
        return not_found;
    return get16(answer + 6) ? found : no_data;
}

outcome search(const char *name, uint16_t type, answer_check each, void *context)
{
    read_config(settings);
    settings_read = true;
    size_t n = strlen(name), dots = 0;
    for (size_t i = 0; i < n; i++)
        dots += name[i] == '.';
    bool absolute = n && name[n - 1] == '.';
    auto *answer = static_cast<unsigned char *>(malloc(tcp_size));
    if (!answer) {
        settings_read = false;
        return no_recovery;
    }
    bool saw_no_data = false, saw_failure = false;
    outcome last = not_found;
    char candidate[name_room * 2];
    const char *domain = settings.domains;
    // as is first with enough dots, else after the search list
    int steps = absolute ? 1 : settings.domain_count + 1;
    bool as_is_first = absolute || dots >= static_cast<size_t>(settings.ndots);
    for (int step = 0; step < steps; step++) {
        bool as_is = as_is_first ? step == 0 : step == steps - 1;
        if (as_is) {
            if (n >= name_room)
                break;
            memcpy(candidate, name, n + 1);
        } else {
            size_t d = strlen(domain);
            if (n + 1 + d >= name_room) {
                domain += d + 1;
                continue;
            }
            memcpy(candidate, name, n);
            candidate[n] = '.';
            memcpy(candidate + n + 1, domain, d + 1);
            domain += d + 1;
        }
        size_t length = 0;
        last = query(candidate, type, class_in, answer, tcp_size, length);
        if (last == found) {
            if (each(answer, length, candidate, context)) {
                free(answer);
                settings_read = false;
                return found;
            }
            last = no_data;
        }
        saw_no_data |= last == no_data;
        saw_failure |= last == try_again;
    }
    free(answer);
    settings_read = false;
    if (saw_no_data)
        return no_data;
    if (saw_failure)
        return try_again;
    return last;
}

} // namespace dns
