# getifaddrs and if_nameindex beside GNU libc: the one program built with
# tinyrt-cc and with GNU libc's cross compiler (static), both run under
# qemu-ppc over the machine's own interfaces, which they only read; the
# outputs must be the same.
. tests/side_by_side.sh
side_by_side
build_both tests/facilities/fixtures/interfaces_compare.c
run_tinyrt > "$tmp/tinyrt.out" || fail "tinyrt build: status $?"
run_glibc > "$tmp/glibc.out" || skip "the GNU libc build cannot list the interfaces here"
grep -q '^lo flags' "$tmp/glibc.out" || skip "no loopback interface listed"
same_output
