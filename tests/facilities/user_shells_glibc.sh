# /etc/shells as getusershell lists it, beside GNU libc: the machine's
# own, then a file of comments, blank lines, blanks around paths and a
# line without a path that qemu-ppc shows the programs at /etc/shells (a
# root of the test's own, which holds the image too, given with -L).
set -u
tmp=$BUILD/tmp/shells-glibc
rm -rf "$tmp"; mkdir -p "$tmp"
src=tests/facilities/fixtures/shells_compare.c
if ! command -v qemu-ppc >/dev/null || ! command -v powerpc-linux-gnu-gcc >/dev/null; then
	echo "skip: no qemu-ppc or no GNU libc cross compiler"
	exit 77
fi
fail() { echo "FAIL tests/facilities/user_shells_glibc.sh: $*"; exit 1; }
"$BUILD/bin/tinyrt-cc" -O2 -o "$tmp/tinyrt" "$src" || fail "build with tinyrt-cc"
powerpc-linux-gnu-gcc -O2 -static -o "$tmp/glibc" "$src" || fail "build with GNU libc"
"$BUILD/bin/tinyrt-run" "$tmp/tinyrt" > "$tmp/tinyrt.out" || fail "tinyrt: status $?"
qemu-ppc "$tmp/glibc" > "$tmp/glibc.out" || fail "GNU libc: status $?"
if ! diff "$tmp/glibc.out" "$tmp/tinyrt.out" > "$tmp/diff"; then
	echo "FAIL tests/facilities/user_shells_glibc.sh: GNU libc (<) and tinyrt (>) differ:"
	head -20 "$tmp/diff"
	exit 1
fi
[ -s "$tmp/glibc.out" ] || fail "no shells listed"

root=$tmp/root
mkdir -p "$root/etc"
cp -a "$BUILD/lib/sysroot/." "$root/"
printf '%s\n' '# valid login shells' '/bin/sh' '' '   /bin/bash   # the usual one' \
	'no path on this line' '	/usr/bin/zsh	' '#/bin/commented' '/bin/dash#right after' \
	'x /bin/after-text' > "$root/etc/shells"
printf '/bin/last' >> "$root/etc/shells"
qemu-ppc -L "$root" "$tmp/tinyrt" > "$tmp/tinyrt.fixture" || fail "tinyrt, the file of the test: status $?"
qemu-ppc -L "$root" "$tmp/glibc" > "$tmp/glibc.fixture" || fail "GNU libc, the file of the test: status $?"
if ! diff "$tmp/glibc.fixture" "$tmp/tinyrt.fixture" > "$tmp/diff"; then
	echo "FAIL tests/facilities/user_shells_glibc.sh: the test's file: GNU libc (<) and tinyrt (>) differ:"
	head -20 "$tmp/diff"
	exit 1
fi
[ "$(wc -l < "$tmp/glibc.fixture")" -ge 10 ] || fail "the test's file was not read"
