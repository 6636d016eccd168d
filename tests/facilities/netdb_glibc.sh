# getaddrinfo, getnameinfo and the host, service and protocol lookups
# beside GNU libc over the same files (fixtures/netdb/etc: hosts,
# services, protocols; nothing asked of DNS): the one program built with
# tinyrt-cc and with GNU libc's cross compiler (static), both run under
# qemu-ppc, GNU libc's shown the fixtures as /etc through qemu's -L; the
# outputs must be the same.  The entries of each getaddrinfo list are
# compared sorted: GNU libc orders them by RFC 6724's rules, this library
# as it finds them (the differences page says so).
. tests/side_by_side.sh
side_by_side
build_both tests/facilities/fixtures/netdb_compare.c
run_over_etc "$(pwd)/tests/facilities/fixtures/netdb"
grep -q 'canonical one.example.test' "$tmp/glibc.out" || skip "GNU libc did not read the fixture files"
same_output
