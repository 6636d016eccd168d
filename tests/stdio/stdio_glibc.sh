# The stream functions beside GNU libc: fixtures/stdio_compare.c (fscanf
# from a file and a pipe, scanf, dprintf, %m, setvbuf, freopen, popen and
# pclose, the _unlocked names, fgets with little room, fopen "a") built
# once with tinyrt-cc and once with GNU libc's cross compiler (static),
# both run under qemu-ppc; the outputs must be the same line for line.
. tests/side_by_side.sh
side_by_side
[ -x /bin/sh ] || skip "no /bin/sh"
glibc_flags=-w
build_both tests/stdio/fixtures/stdio_compare.c
mkdir -p "$tmp/t" "$tmp/g"
run_tinyrt "$tmp/t" > "$tmp/tinyrt.out" < /dev/null || fail "tinyrt build: status $?"
run_glibc "$tmp/g" > "$tmp/glibc.out" < /dev/null || fail "GNU libc build: status $?"
more_lines_than 100
same_output
