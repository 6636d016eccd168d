# Account lookups beside GNU libc over the same files
# (fixtures/accounts/etc): the one program built with tinyrt-cc and with
# GNU libc's cross compiler (static), both run under qemu-ppc, GNU libc's
# shown the fixtures as /etc through qemu's -L; the outputs must be the same.
set -u
tmp=$BUILD/tmp/accounts-glibc
rm -rf "$tmp"; mkdir -p "$tmp"
src=tests/facilities/fixtures/accounts_compare.c
root=$(pwd)/tests/facilities/fixtures/accounts
if ! command -v qemu-ppc >/dev/null || ! command -v powerpc-linux-gnu-gcc >/dev/null; then
	echo "skip: no qemu-ppc or no GNU libc cross compiler"
	exit 77
fi
"$BUILD/bin/tinyrt-cc" -O2 -o "$tmp/tinyrt" "$src" || { echo "FAIL: build with tinyrt-cc"; exit 1; }
powerpc-linux-gnu-gcc -O2 -static -o "$tmp/glibc" "$src" 2>"$tmp/glibc.warnings" || { echo "FAIL: build with GNU libc"; exit 1; }
"$BUILD/bin/tinyrt-run" "$tmp/tinyrt" "$root/etc" > "$tmp/tinyrt.out" || { echo "FAIL: tinyrt build: status $?"; exit 1; }
qemu-ppc -L "$root" "$tmp/glibc" > "$tmp/glibc.out" || { echo "FAIL: GNU libc build: status $?"; exit 1; }
# GNU libc must have read the fixtures, or the comparison shows nothing.
grep -q '^getpwent: last|' "$tmp/glibc.out" || { echo "skip: GNU libc did not read the fixture files"; exit 77; }
if ! diff -u "$tmp/glibc.out" "$tmp/tinyrt.out" > "$tmp/diff"; then
	echo "FAIL: tinyrt and GNU libc differ:"
	head -60 "$tmp/diff"
	exit 1
fi
echo "$(wc -l < "$tmp/tinyrt.out") lines alike"
