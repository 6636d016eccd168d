# Account lookups beside GNU libc over the same files
# (fixtures/accounts/etc): the one program built with tinyrt-cc and with
# GNU libc's cross compiler (static), both run under qemu-ppc, GNU libc's
# shown the fixtures as /etc through qemu's -L; the outputs must be the same.
. tests/side_by_side.sh
side_by_side
build_both tests/facilities/fixtures/accounts_compare.c
run_over_etc "$(pwd)/tests/facilities/fixtures/accounts"
# GNU libc must have read the fixtures, or the comparison shows nothing.
grep -q '^getpwent: last|' "$tmp/glibc.out" || skip "GNU libc did not read the fixture files"
same_output
