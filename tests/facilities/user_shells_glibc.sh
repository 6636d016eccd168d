# /etc/shells as getusershell lists it, beside GNU libc: the machine's
# own, then a file of comments, blank lines, blanks around paths and a
# line without a path that qemu-ppc shows the programs at /etc/shells (a
# root of the test's own, which holds the image too, given with -L).
. tests/side_by_side.sh
side_by_side
build_both tests/facilities/fixtures/shells_compare.c
run_both
same_output
[ -s "$tmp/glibc.out" ] || fail "no shells listed"

root=$tmp/root
mkdir -p "$root/etc"
cp -a "$BUILD/lib/sysroot/." "$root/"
printf '%s\n' '# valid login shells' '/bin/sh' '' '   /bin/bash   # the usual one' \
	'no path on this line' '	/usr/bin/zsh	' '#/bin/commented' '/bin/dash#right after' \
	'x /bin/after-text' > "$root/etc/shells"
printf '/bin/last' >> "$root/etc/shells"
qemu-ppc -L "$root" "$tmp/prog.tinyrt" > "$tmp/tinyrt.fixture" || fail "tinyrt, the file of the test: status $?"
qemu-ppc -L "$root" "$tmp/prog.glibc" > "$tmp/glibc.fixture" || fail "GNU libc, the file of the test: status $?"
same_output "$tmp/glibc.fixture" "$tmp/tinyrt.fixture" "the test's file"
[ "$(wc -l < "$tmp/glibc.fixture")" -ge 10 ] || fail "the test's file was not read"
