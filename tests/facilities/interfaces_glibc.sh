# getifaddrs and if_nameindex beside GNU libc: the one program built with
# tinyrt-cc and with GNU libc's cross compiler (static), both run under
# qemu-ppc over the machine's own interfaces, which they only read; the
# outputs must be the same.
set -u
tmp=$BUILD/tmp/interfaces-glibc
rm -rf "$tmp"; mkdir -p "$tmp"
src=tests/facilities/fixtures/interfaces_compare.c
if ! command -v qemu-ppc >/dev/null || ! command -v powerpc-linux-gnu-gcc >/dev/null; then
	echo "skip: no qemu-ppc or no GNU libc cross compiler"
	exit 77
fi
"$BUILD/bin/tinyrt-cc" -O2 -o "$tmp/tinyrt" "$src" || { echo "FAIL: build with tinyrt-cc"; exit 1; }
powerpc-linux-gnu-gcc -O2 -static -o "$tmp/glibc" "$src" || { echo "FAIL: build with GNU libc"; exit 1; }
"$BUILD/bin/tinyrt-run" "$tmp/tinyrt" > "$tmp/tinyrt.out" || { echo "FAIL: tinyrt build: status $?"; exit 1; }
qemu-ppc "$tmp/glibc" > "$tmp/glibc.out" || { echo "skip: the GNU libc build cannot list the interfaces here"; exit 77; }
grep -q '^lo flags' "$tmp/glibc.out" || { echo "skip: no loopback interface listed"; exit 77; }
if ! diff -u "$tmp/glibc.out" "$tmp/tinyrt.out" > "$tmp/diff"; then
	echo "FAIL: tinyrt and GNU libc differ:"
	head -40 "$tmp/diff"
	exit 1
fi
echo "$(wc -l < "$tmp/tinyrt.out") lines alike"
