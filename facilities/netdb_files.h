// /etc/hosts, /etc/services and /etc/protocols, read a line at a time.
#ifndef TINYRT_FACILITIES_NETDB_FILES_H
#define TINYRT_FACILITIES_NETDB_FILES_H

#include <netdb.h>
#include <stddef.h>

#include "startup/hidden.h"

// The most names (the first and its aliases) a line gives.
constexpr int most_host_names = 35;

// One line of the hosts file: its address and names.
struct host_line {
    int family;
    unsigned char address[16];
    char **names; // names[0] the canonical name
    int name_count;
};

// Calls EACH with every line whose address is of FAMILY (AF_UNSPEC: any)
// and that names NAME (any case), or, with NAME null, whose address is
// ADDRESS; EACH returns false to stop.  Returns whether any line matched.
using host_visitor = bool (*)(const host_line &line, void *context);
TINYRT_HIDDEN bool hosts_lookup(const char *name, int family, const void *address, host_visitor each,
                                void *context);

// The first line of /etc/services (or /etc/protocols) that names NAME
// (or has NUMBER, with NAME null) for PROTO (null: any), into the
// library's record.  Null if none.
TINYRT_HIDDEN servent *service_lookup(const char *name, int port, const char *proto);
TINYRT_HIDDEN protoent *protocol_lookup(const char *name, int number);

#endif
